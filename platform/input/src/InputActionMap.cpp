/*
 * Finds the actions of one map by name or id and switches them on or off together.
 */
#include "Platform/Input/InputActionMap.h"

#include <stdexcept>

#include "ActionMapState.h"
#include "NameMatch.h"

namespace Platform::Input {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : _asset(asset), _name(std::move(name)), _id(std::move(id)), _state(std::make_unique<ActionMapState>(*this)) {}

// Defined here because unique_ptr can delete ActionMapState only where that type is complete.
InputActionMap::~InputActionMap() = default;

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& action : _actions) {
        if (EqualsIgnoreCase(action->Name(), nameOrId)) return action.get();
    }
    // Ids are tried only after every name has failed, so a name wins over an equal id. Unlike
    // names, ids must match in case, and actions with an empty id are skipped so that an empty
    // query cannot find them this way.
    for (const auto& action : _actions) {
        if (!action->Id().empty() && action->Id() == nameOrId) return action.get();
    }
    return nullptr;
}

InputAction& InputActionMap::operator[](std::string_view nameOrId) const {
    InputAction* action = FindAction(nameOrId);
    if (!action) {
        throw std::invalid_argument("Input action map '" + _name + "' has no action '" + std::string(nameOrId) + "'");
    }
    return *action;
}

void InputActionMap::Enable() {
    _enabled = true;
    for (const auto& action : _actions) action->Enable();
}

void InputActionMap::Disable() {
    _enabled = false;
    for (const auto& action : _actions) action->Disable();
}

}  // namespace Platform::Input
