/*
 * Keeps one action map of an asset current and enables it while the component is active. Changing
 * the asset or the map first disables the old map, so two maps are not left enabled by a switch.
 * While the component is inactive only the choice is stored, and OnEnable applies it.
 */
#include "Platform/Input/PlayerInput.h"

#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Debug.h"

namespace Platform::Input {

void PlayerInput::SetActions(std::shared_ptr<InputActionAsset> actions) {
    if (_current && IsActiveAndEnabled()) _current->Disable();
    // Forgetting the map makes OnEnable look up the default map in the new asset; the old pointer
    // belongs to the asset being replaced.
    _current = nullptr;
    _actions = std::move(actions);
    if (IsActiveAndEnabled()) OnEnable();
}

InputActionMap* PlayerInput::Resolve(std::string_view mapNameOrId, const char* what) const {
    if (!_actions) {
        Log::Debug::LogError(
            std::string("Player input has no action asset for the ") + what + " '" + std::string(mapNameOrId) + "'",
            this);
        return nullptr;
    }
    InputActionMap* map = _actions->FindActionMap(mapNameOrId);
    if (!map) {
        Log::Debug::LogError(std::string("Player input's asset '") + _actions->Name() + "' has no action map '" +
                                 std::string(mapNameOrId) + "' for the " + what,
                             this);
    }
    return map;
}

bool PlayerInput::SwitchCurrentActionMap(std::string_view mapNameOrId) {
    InputActionMap* next = Resolve(mapNameOrId, "map to switch to");
    // An unknown name is logged by Resolve and leaves the current map as it was.
    if (!next) return false;
    // Returning early spares the active map a needless disable and enable.
    if (next == _current) return true;
    const bool enabled = IsActiveAndEnabled();
    if (_current && enabled) _current->Disable();
    _current = next;
    if (enabled) _current->Enable();
    return true;
}

InputAction* PlayerInput::FindAction(std::string_view actionNameOrId) const {
    if (_current) {
        // The current map has precedence when another map of the asset has an action of the same
        // name.
        if (InputAction* action = _current->FindAction(actionNameOrId)) return action;
    }
    return _actions ? _actions->FindAction(actionNameOrId) : nullptr;
}

std::vector<InputDevice*> PlayerInput::Devices() const {
    const InputSystem* system = InputSystem::TryCurrent();
    return system ? system->Devices() : std::vector<InputDevice*>();
}

void PlayerInput::OnEnable() {
    if (!_actions) return;
    // The default applies only when no map is chosen, so a map switched to earlier survives
    // disabling and enabling.
    if (!_current && !_defaultActionMap.empty()) _current = Resolve(_defaultActionMap, "default map");
    if (_current) _current->Enable();
}

void PlayerInput::OnDisable() {
    if (_current) _current->Disable();
}

}  // namespace Platform::Input
