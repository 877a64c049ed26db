/*
 * Turns the JSON text of an item catalogue into item definitions that can be found by id or
 * registered together. Parse walks the "Items" list, ReadItem checks and converts each entry, and
 * Build is stored in the definition to add the actions when a character item is spawned. Problems
 * in the text are thrown by Fail or the JSON library and caught in Parse, which returns them as an
 * error message in place of a catalogue.
 */
#include "Platform/Character/ItemCatalogue.h"

#include <limits>
#include <set>
#include <stdexcept>

#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/ItemActions.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Json/Document.h"

namespace Platform::Character {

namespace {

// The initial values double as the catalogue's defaults: ReadItem passes them as the fallback for
// members an entry leaves out.
struct MeleeSettings {
    std::string Name;
    float DamageAmount = 10.0f;
    float ImpactForce = 1.0f;
    float Reach = 1.5f;
    float Radius = 0.6f;
};

struct ActionSettings {
    std::string Type;
    MeleeSettings Melee;
};

// Throws the exception type that Parse catches, so it must be called from within Parse's try
// block.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// A member that is absent or null gives the fallback, while one of the wrong type is an error and
// is not converted. For a whole number 3.5 is refused; for a float both 3 and 3.5 pass. The where
// text opens the message, so the reader can tell which item is at fault.
template <class T>
T Member(const Json::Document& object, const char* name, T fallback, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) Fail(where + ": \"" + name + "\" is not text");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!found->is_number()) Fail(where + ": \"" + name + "\" is not a number");
    } else {
        if (!found->is_number_integer()) Fail(where + ": \"" + name + "\" is not a whole number");
    }
    return found->template get<T>();
}

// Whatever is not "Usable" is built as melee. That holds because ReadItem lets just those two
// types through, so a new type has to be added in both places.
void Build(CharacterItem& item, const std::vector<ActionSettings>& actions) {
    for (const ActionSettings& settings : actions) {
        if (settings.Type == "Usable") {
            item.AddItemAction<UsableAction>().EffectsModuleGroup.AddModule();
            continue;
        }
        auto& melee = item.AddItemAction<MeleeAction>();
        melee.Name = settings.Melee.Name;
        melee.DamageAmount = settings.Melee.DamageAmount;
        melee.ImpactForce = settings.Melee.ImpactForce;
        auto& attack = melee.AttackModuleGroup.AddModule();
        attack.Reach = settings.Melee.Reach;
        attack.Radius = settings.Melee.Radius;
        melee.AttackEffectModuleGroup.AddModule();
        melee.ImpactModuleGroup.AddModule();
    }
}

std::shared_ptr<ItemDefinition> ReadItem(const Json::Document& entry, std::size_t index) {
    // Errors name the entry by its position, counted from 0, until its Id has been read; after
    // that they name the Id.
    std::string where = "item " + std::to_string(index);
    if (!entry.is_object()) Fail(where + " is not an object");
    auto definition = std::make_shared<ItemDefinition>();
    definition->Id = Member<std::string>(entry, "Id", "", where);
    if (definition->Id.empty()) Fail(where + " has no \"Id\"");
    where = "item \"" + definition->Id + "\"";
    definition->Name = Member<std::string>(entry, "Name", definition->Id, where);
    // Read as 64 bits so the range can be checked before narrowing. Cast directly, 4294967296
    // would become 0 and pass for a valid number.
    const auto itemId = Member<std::int64_t>(entry, "ItemId", 0, where);
    if (itemId < 0 || itemId > std::numeric_limits<std::uint32_t>::max())
        Fail(where + ": \"ItemId\" is not a 32-bit unsigned number");
    definition->ItemId = static_cast<std::uint32_t>(itemId);
    definition->SlotId = static_cast<int>(Member<std::int64_t>(entry, "SlotId", -1, where));
    std::vector<ActionSettings> actions;
    const auto list = entry.find("Actions");
    if (list != entry.end() && !list->is_null()) {
        if (!list->is_array()) Fail(where + ": \"Actions\" is not a list");
        for (const auto& action : *list) {
            if (!action.is_object()) Fail(where + ": an action is not an object");
            ActionSettings settings;
            settings.Type = Member<std::string>(action, "Type", "", where);
            if (settings.Type != "Melee" && settings.Type != "Usable")
                Fail(where + ": unknown action type \"" + settings.Type + "\"");
            MeleeSettings& melee = settings.Melee;
            // These are read for both types, so a malformed number is refused on a "Usable" action
            // too, although Build uses them for melee alone.
            melee.Name = Member<std::string>(action, "Name", settings.Type, where);
            melee.DamageAmount = Member<float>(action, "DamageAmount", melee.DamageAmount, where);
            melee.ImpactForce = Member<float>(action, "ImpactForce", melee.ImpactForce, where);
            melee.Reach = Member<float>(action, "Reach", melee.Reach, where);
            melee.Radius = Member<float>(action, "Radius", melee.Radius, where);
            actions.push_back(std::move(settings));
        }
    }
    // The lambda holds its own copy of the settings, since the definition outlives this function's
    // list. With no actions the builder stays empty, which Inventory::SpawnCharacterItem tests for
    // before calling it.
    if (!actions.empty()) definition->BuildCharacterItem = [actions](CharacterItem& item) { Build(item, actions); };
    return definition;
}

}  // namespace

// All or nothing: one bad entry means no catalogue, and the error tells of the first problem met.
ItemCatalogue::ParseResult ItemCatalogue::Parse(std::string_view json) {
    ParseResult result;
    try {
        const Json::Document document = Json::Document::parse(json);
        if (!document.is_object()) Fail("the catalogue is not an object");
        const auto items = document.find("Items");
        if (items == document.end() || !items->is_array()) Fail("the catalogue has no \"Items\" list");
        auto catalogue = std::make_shared<ItemCatalogue>();
        std::set<std::string> ids;
        std::set<std::uint32_t> numbers;
        for (std::size_t index = 0; index < items->size(); ++index) {
            auto definition = ReadItem((*items)[index], index);
            if (!ids.insert(definition->Id).second) Fail("item \"" + definition->Id + "\" is given twice");
            // Inventory looks up amounts by this number, so two definitions sharing it would share
            // one amount.
            if (!numbers.insert(definition->GetItemId()).second)
                Fail("item \"" + definition->Id + "\" has the item id " + std::to_string(definition->GetItemId()) +
                     " of an item before it");
            catalogue->_items.push_back(std::move(definition));
        }
        // Set after the last entry has passed, so a result with a catalogue has no error text from
        // this function.
        result.Catalogue = std::move(catalogue);
    } catch (const Json::Document::exception& error) {
        result.Error = std::string("malformed item catalogue: ") + error.what();
    } catch (const std::runtime_error& error) {
        result.Error = error.what();
    }
    return result;
}

// Compares the Id exactly, case included, in a walk through the list. Returns null when there is
// no such item.
std::shared_ptr<const ItemDefinition> ItemCatalogue::Find(std::string_view id) const {
    for (const auto& item : _items) {
        if (item->Id == id) return item;
    }
    return nullptr;
}

// Makes every definition known to the registry up front, whereas Inventory registers one when the
// character takes it.
void ItemCatalogue::RegisterAll(ItemIdentifierRegistry& registry) const {
    for (const auto& item : _items) registry.Register(item);
}

}  // namespace Platform::Character
