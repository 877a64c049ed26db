/*
 * Answers named button, axis, look and pointer queries from the actions of a player input. Named
 * queries go through FindAction, which resolves the player input anew on each call, so a missing
 * component or action reads as not pressed or zero. GetButtonDown and GetDoublePress share the
 * per-name press records that NotePress keeps.
 */
#include "Platform/Input/ActionInputSource.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputAction.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/PlayerInput.h"

namespace Platform::Input {

void ActionInputSource::SetPlayerInput(PlayerInput* playerInput) { _playerInput = playerInput; }

// The player input that was set wins; when none was set or it is gone, a component found through
// GetComponent answers instead.
PlayerInput* ActionInputSource::GetPlayerInput() const {
    if (PlayerInput* given = _playerInput.Get()) return given;
    return GetComponent<PlayerInput>();
}

InputAction* ActionInputSource::FindAction(std::string_view name) const {
    PlayerInput* playerInput = GetPlayerInput();
    return playerInput ? playerInput->FindAction(name) : nullptr;
}

float ActionInputSource::ActionValue(std::string_view name) const {
    const InputAction* action = FindAction(name);
    return action ? action->ReadInputValue().x : 0.0f;
}

float ActionInputSource::GetAxis(std::string_view name) const { return ActionValue(name); }

float ActionInputSource::GetAxisRaw(std::string_view name) const { return ActionValue(name); }

bool ActionInputSource::GetButton(std::string_view name) const {
    const InputAction* action = FindAction(name);
    return action && action->IsPressed();
}

bool ActionInputSource::GetButtonDown(std::string_view name) const {
    const InputAction* action = FindAction(name);
    if (!action || !action->WasPressedThisFrame()) return false;
    // A press seen only by this query must still count as the earlier one for a later
    // GetDoublePress.
    NotePress(name);
    return true;
}

bool ActionInputSource::GetButtonUp(std::string_view name) const {
    const InputAction* action = FindAction(name);
    return action && action->WasReleasedThisFrame();
}

bool ActionInputSource::GetDoublePress(std::string_view name) const {
    const InputAction* action = FindAction(name);
    if (!action || !action->WasPressedThisFrame()) return false;
    const PressRecord& record = NotePress(name);
    // With doublePressTime 0.3, presses at 10.0 and 10.2 make a double press; one at 10.6 is
    // compared with 10.2 and does not.
    return record.hasPrevious && record.time - record.previousTime <= static_cast<double>(doublePressTime);
}

Engine::Vector2 ActionInputSource::GetLookVector() const {
    const InputAction* action = FindAction(lookActionName);
    return action ? action->ReadInputValue().AsVector2() : Engine::Vector2{};
}

Engine::Vector2 ActionInputSource::GetPointerPosition() const {
    const InputSystem* system = InputSystem::TryCurrent();
    const Pointer* pointer = system ? system->GetDevice<Pointer>() : nullptr;
    return pointer ? pointer->Position().ReadValue().AsVector2() : Engine::Vector2{};
}

const ActionInputSource::PressRecord& ActionInputSource::NotePress(std::string_view name) const {
    const InputSystem* system = InputSystem::TryCurrent();
    const long long update = system ? system->UpdateCount() : 0;
    auto found = _presses.find(name);
    if (found == _presses.end()) found = _presses.emplace(std::string(name), PressRecord{}).first;
    PressRecord& record = found->second;
    // Further queries in the same input update get the record unchanged. Without this, the second
    // one would compare the press with itself and report a double press.
    if (record.update == update) return record;
    const double now = Engine::Time::UnscaledTimeAsDouble();
    record.hasPrevious = record.update >= 0;
    record.previousTime = record.time;
    record.time = now;
    record.update = update;
    return record;
}

}  // namespace Platform::Input
