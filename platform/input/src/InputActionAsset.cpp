/*
 * Loads an input-action asset from JSON and answers lookups over its maps, actions and bindings.
 * FromJson checks types, names and ids as it goes, fills each map with its actions and then its
 * bindings, compiles it, and only then adds it to the asset; the first failure discards everything
 * and returns null with a reason. Afterwards the binding mask and the device list can change, and
 * each change makes every map resolve its controls again.
 */
#include "Platform/Input/InputActionAsset.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ActionMapState.h"
#include "NameMatch.h"
#include "Platform/Input/InputSystem.h"

namespace Platform::Input {

namespace {

using Json = nlohmann::json;

// Reads the asset's members with their types checked; each failure names where it was.
class Reader {
public:
    // Set by the latest failure and read by the fail helper in FromJson, which puts the common
    // prefix in front.
    std::string error;

    // A missing or null member is no error and leaves the value as the caller set it, so defaults
    // survive. The key is appended to where, which is why the callers' prefixes end in a colon and
    // a space.
    bool Text(const Json& object, const char* key, std::string& value, const std::string& where) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return true;
        if (!found->is_string()) return Fail(where + "'" + key + "' must be a text");
        value = found->get<std::string>();
        return true;
    }

    // Follows the rules of Text. The number 1 or the text "true" is refused rather than converted.
    bool Flag(const Json& object, const char* key, bool& value, const std::string& where) {
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return true;
        if (!found->is_boolean()) return Fail(where + "'" + key + "' must be true or false");
        value = found->get<bool>();
        return true;
    }

    // Null when the member is missing; an error when it is not an array of objects.
    bool Objects(const Json& object, const char* key, const Json*& array, const std::string& where) {
        array = nullptr;
        const auto found = object.find(key);
        if (found == object.end() || found->is_null()) return true;
        if (!found->is_array()) return Fail(where + "'" + key + "' must be an array");
        for (const Json& item : *found) {
            // Checked up front, so the loops over maps, actions and bindings can take each item as
            // an object.
            if (!item.is_object()) return Fail(where + "'" + key + "' must hold objects only");
        }
        // Points into the parsed document, which must outlive the pointer and stay unchanged while
        // it is in use.
        array = &*found;
        return true;
    }

    // One set serves maps, actions and bindings, so a binding cannot reuse a map's id either.
    // Empty ids are not recorded, and any number of items may go without one. Letter case counts
    // here.
    bool Id(const std::string& id, const std::string& where) {
        if (id.empty()) return true;
        if (!_ids.insert(id).second) return Fail(where + "the id '" + id + "' is used twice in the asset");
        return true;
    }

    // Returns false so that a check can record its message and fail in one statement.
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }

private:
    std::set<std::string> _ids;
};

// The match is exact, including letter case. An action without a type arrives here as empty text
// and is refused.
bool ParseType(const std::string& text, InputActionType& type) {
    if (text == "Value") {
        type = InputActionType::Value;
    } else if (text == "Button") {
        type = InputActionType::Button;
    } else if (text == "PassThrough") {
        type = InputActionType::PassThrough;
    } else {
        return false;
    }
    return true;
}

// True when the two lists share at least one group, ignoring case. Empty pieces are skipped, so
// ";Gamepad;Touch" splits into Gamepad and Touch, and a binding without groups matches no mask.
bool GroupsMatch(const std::string& maskGroups, const std::string& groups) {
    const auto split = [](const std::string& text) {
        std::vector<std::string_view> parts;
        // The pieces are views into the argument, so the text passed in has to outlive them.
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t semicolon = rest.find(';');
            if (semicolon != 0) parts.push_back(rest.substr(0, semicolon));
            if (semicolon == std::string_view::npos) break;
            rest.remove_prefix(semicolon + 1);
        }
        return parts;
    };
    for (std::string_view wanted : split(maskGroups)) {
        for (std::string_view own : split(groups)) {
            if (EqualsIgnoreCase(wanted, own)) return true;
        }
    }
    return false;
}

}  // namespace

InputActionAsset::~InputActionAsset() = default;

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string& error) {
    // A UTF-8 byte-order mark is no part of the document.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check turns into an error text.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "The input-action asset is not valid JSON";
        return nullptr;
    }
    if (!document.is_object()) {
        error = "The input-action asset must be a JSON object";
        return nullptr;
    }
    std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
    Reader read;
    // Captures the reader by reference, so it reports whatever error is current when called.
    // Returning null also drops the partly built asset.
    const auto fail = [&error, &read]() -> std::unique_ptr<InputActionAsset> {
        error = "The input-action asset is malformed: " + read.error;
        return nullptr;
    };
    const Json* maps = nullptr;
    const Json* schemes = nullptr;
    // The chain stops at the first failure, so the message describes the first problem found.
    if (!read.Text(document, "name", asset->_name, "") || !read.Objects(document, "maps", maps, "") ||
        !read.Objects(document, "controlSchemes", schemes, ""))
        return fail();

    if (schemes) {
        for (const Json& scheme : *schemes) {
            InputControlScheme parsed;
            if (!read.Text(scheme, "name", parsed.name, "control scheme: ") ||
                !read.Text(scheme, "bindingGroup", parsed.bindingGroup, "control scheme '" + parsed.name + "': "))
                return fail();
            asset->_controlSchemes.push_back(std::move(parsed));
        }
    }

    // A document without maps is valid and gives an asset with none.
    for (std::size_t mapIndex = 0; maps && mapIndex < maps->size(); ++mapIndex) {
        const Json& mapJson = (*maps)[mapIndex];
        std::string name;
        std::string id;
        const std::string mapWhere = "map " + std::to_string(mapIndex) + ": ";
        if (!read.Text(mapJson, "name", name, mapWhere) || !read.Text(mapJson, "id", id, mapWhere)) return fail();
        // The comma operator records the message first and then returns the null result of fail.
        if (name.empty()) return (read.Fail(mapWhere + "a map needs a name"), fail());
        // The lookup ignores case and also tries ids, so "player" is refused after "Player", and
        // so is a name equal to an earlier map's id. The current map is not in the list yet and
        // cannot match itself.
        if (asset->FindActionMap(name)) return (read.Fail("the map name '" + name + "' is used twice"), fail());
        const std::string where = "map '" + name + "': ";
        if (!read.Id(id, where)) return fail();
        // Each action created below keeps a reference to its map, so the map lives on the heap and
        // its address holds when the pointer is moved into the asset.
        auto map = std::unique_ptr<InputActionMap>(new InputActionMap(*asset, name, id));

        const Json* actions = nullptr;
        const Json* bindings = nullptr;
        if (!read.Objects(mapJson, "actions", actions, where) || !read.Objects(mapJson, "bindings", bindings, where))
            return fail();
        for (std::size_t actionIndex = 0; actions && actionIndex < actions->size(); ++actionIndex) {
            const Json& actionJson = (*actions)[actionIndex];
            std::string actionName, type, actionId, controlType, processors, interactions;
            bool initialStateCheck = false;
            const std::string actionWhere = where + "action " + std::to_string(actionIndex) + ": ";
            if (!read.Text(actionJson, "name", actionName, actionWhere) ||
                !read.Text(actionJson, "type", type, actionWhere) ||
                !read.Text(actionJson, "id", actionId, actionWhere) ||
                !read.Text(actionJson, "expectedControlType", controlType, actionWhere) ||
                !read.Text(actionJson, "processors", processors, actionWhere) ||
                !read.Text(actionJson, "interactions", interactions, actionWhere) ||
                !read.Flag(actionJson, "initialStateCheck", initialStateCheck, actionWhere) ||
                !read.Id(actionId, actionWhere))
                return fail();
            if (actionName.empty()) return (read.Fail(actionWhere + "an action needs a name"), fail());
            if (map->FindAction(actionName))
                return (read.Fail(where + "the action name '" + actionName + "' is used twice"), fail());
            InputActionType parsedType = InputActionType::Value;
            if (!ParseType(type, parsedType))
                return (read.Fail(where + "action '" + actionName + "': unknown type '" + type + "'"), fail());
            // The size before the insertion becomes the action's index, so the first action gets 0
            // and the index is its place in the map's list. The strings are moved from here on,
            // which is why the checks that quote the name come first.
            map->_actions.push_back(std::unique_ptr<InputAction>(new InputAction(
                *map, static_cast<int>(map->_actions.size()), std::move(actionName), std::move(actionId), parsedType,
                std::move(controlType), std::move(processors), std::move(interactions), initialStateCheck)));
            map->_actionViews.push_back(map->_actions.back().get());
        }
        for (std::size_t bindingIndex = 0; bindings && bindingIndex < bindings->size(); ++bindingIndex) {
            const Json& bindingJson = (*bindings)[bindingIndex];
            InputBinding binding;
            const std::string bindingWhere = where + "binding " + std::to_string(bindingIndex) + ": ";
            if (!read.Text(bindingJson, "name", binding.name, bindingWhere) ||
                !read.Text(bindingJson, "id", binding.id, bindingWhere) ||
                !read.Text(bindingJson, "path", binding.path, bindingWhere) ||
                !read.Text(bindingJson, "interactions", binding.interactions, bindingWhere) ||
                !read.Text(bindingJson, "processors", binding.processors, bindingWhere) ||
                !read.Text(bindingJson, "groups", binding.groups, bindingWhere) ||
                !read.Text(bindingJson, "action", binding.action, bindingWhere) ||
                !read.Flag(bindingJson, "isComposite", binding.isComposite, bindingWhere) ||
                !read.Flag(bindingJson, "isPartOfComposite", binding.isPartOfComposite, bindingWhere) ||
                !read.Id(binding.id, bindingWhere))
                return fail();
            if (binding.isComposite && binding.isPartOfComposite)
                return (read.Fail(bindingWhere + "a binding is a composite or a part of one, not both"), fail());
            // Document order must be kept, because a composite's parts are recognised by following
            // it.
            map->_bindings.push_back(std::move(binding));
        }
        std::string reason;
        // Runs once all actions and bindings of the map are in, since compiling works on both.
        if (!map->_state->Compile(reason)) return (read.Fail(reason), fail());
        // The plain pointer has to be taken before the move, which leaves map empty.
        asset->_mapViews.push_back(map.get());
        asset->_maps.push_back(std::move(map));
    }
    return asset;
}

// Names are tried across all maps before any id, so a map's name wins over another map's equal id.
// Names ignore case, while ids must match exactly.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId) const {
    for (InputActionMap* map : _mapViews) {
        if (EqualsIgnoreCase(map->Name(), nameOrId)) return map;
    }
    for (InputActionMap* map : _mapViews) {
        // Without the check for an empty id, an empty search text would find the first map that
        // has none.
        if (!map->Id().empty() && map->Id() == nameOrId) return map;
    }
    return nullptr;
}

// "Player/Fire" is split at the first slash and searched in that one map, whose part may also be
// its id. Without a slash the first map in document order that has the action wins, so a name used
// in several maps needs the prefix to reach the later ones.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    InputAction* found = nullptr;
    const std::size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash)))
            found = map->FindAction(nameOrId.substr(slash + 1));
    } else {
        for (InputActionMap* map : _mapViews) {
            if ((found = map->FindAction(nameOrId))) break;
        }
    }
    if (!found && throwIfNotFound) {
        throw std::invalid_argument("Input-action asset '" + _name + "' has no action '" + std::string(nameOrId) + "'");
    }
    return found;
}

// Compares the address of the action's map, so an action of the same name from another asset is
// not contained.
bool InputActionAsset::Contains(const InputAction& action) const {
    return std::find(_mapViews.begin(), _mapViews.end(), &action.ActionMap()) != _mapViews.end();
}

std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> actions;
    for (const InputActionMap* map : _mapViews)
        actions.insert(actions.end(), map->Actions().begin(), map->Actions().end());
    return actions;
}

// Empty fields of the mask match anything, so a wholly empty mask finds the first binding there
// is. The index counts within the map that holds the binding, not across the asset. If nothing
// matches, the result is -1 and action is null.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    action = nullptr;
    for (const InputActionMap* map : _mapViews) {
        const auto& bindings = map->Bindings();
        for (std::size_t index = 0; index < bindings.size(); ++index) {
            const InputBinding& binding = bindings[index];
            if (!mask.name.empty() && !EqualsIgnoreCase(mask.name, binding.name)) continue;
            if (!mask.path.empty() && !EqualsIgnoreCase(mask.path, binding.path)) continue;
            if (!mask.id.empty() && mask.id != binding.id) continue;
            if (!mask.action.empty() && !EqualsIgnoreCase(mask.action, binding.action)) continue;
            // One shared group is enough; the mask's groups need not all be present.
            if (!mask.groups.empty() && !GroupsMatch(mask.groups, binding.groups)) continue;
            action = map->FindAction(binding.action);
            return static_cast<int>(index);
        }
    }
    return -1;
}

void InputActionAsset::Enable() {
    for (InputActionMap* map : _mapViews) map->Enable();
}

void InputActionAsset::Disable() {
    for (InputActionMap* map : _mapViews) map->Disable();
}

bool InputActionAsset::Enabled() const {
    // An asset without maps counts as enabled, because all_of is true for an empty range.
    return std::all_of(_mapViews.begin(), _mapViews.end(), [](const InputActionMap* map) { return map->Enabled(); });
}

void InputActionAsset::SetBindingMask(std::optional<std::string> group) {
    // Stored before Rebind, so that the maps resolve against the new mask.
    _bindingMask = std::move(group);
    Rebind();
}

// No value means no device list was set, while an empty list means one was set but none of its
// devices can be found now. Ids without a current device are skipped, so the result can be shorter
// than the list given to SetDevices.
std::optional<std::vector<InputDevice*>> InputActionAsset::Devices() const {
    if (!_deviceIds) return std::nullopt;
    std::vector<InputDevice*> devices;
    if (const InputSystem* system = InputSystem::TryCurrent()) {
        for (int id : *_deviceIds) {
            if (InputDevice* device = system->GetDevice(id)) devices.push_back(device);
        }
    }
    return devices;
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    if (devices) {
        std::vector<int> ids;
        for (const InputDevice* device : *devices) {
            // Ids are kept instead of pointers, so a device that goes away leaves nothing
            // dangling. Null entries are dropped; a list of nothing but nulls becomes an empty
            // list, which is not the same as having no list.
            if (device) ids.push_back(device->DeviceId());
        }
        _deviceIds = std::move(ids);
    } else {
        _deviceIds.reset();
    }
    Rebind();
}

void InputActionAsset::Rebind() {
    for (InputActionMap* map : _mapViews) map->_state->Rebind();
}

}  // namespace Platform::Input
