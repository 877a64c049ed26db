/*
 * Holds one action's settings and enabled flag, and leaves resolving controls to the state object
 * of its map. Enable and Disable change the flag first and then tell that state; the per-frame
 * questions compare a stored update number with the current one.
 */
#include "Platform/Input/InputAction.h"

#include "ActionMapState.h"
#include "NameMatch.h"
#include "Platform/Input/InputActionMap.h"
#include "Platform/Input/InputSystem.h"

namespace Platform::Input {

namespace {
long long CurrentUpdate() {
    const InputSystem* system = InputSystem::TryCurrent();
    // Without a current system the tests below compare their stamps with -2.
    return system ? system->UpdateCount() : -2;
}
}  // namespace

InputAction::InputAction(InputActionMap& map, int index, std::string name, std::string id, InputActionType type,
                         std::string expectedControlType, std::string processors, std::string interactions,
                         bool initialStateCheck)
    : _map(map),
      _index(index),
      _name(std::move(name)),
      _id(std::move(id)),
      _type(type),
      _expectedControlType(std::move(expectedControlType)),
      _processors(std::move(processors)),
      _interactions(std::move(interactions)),
      _initialStateCheck(initialStateCheck) {}

std::vector<const InputBinding*> InputAction::Bindings() const {
    std::vector<const InputBinding*> bindings;
    // A part belongs to the composite before it in the list, so its own action text is not looked
    // at. Any binding that is not a part ends the previous composite.
    bool inComposite = false;
    for (const InputBinding& binding : _map._bindings) {
        if (binding.isPartOfComposite) {
            if (inComposite) bindings.push_back(&binding);
            continue;
        }
        inComposite = binding.isComposite && EqualsIgnoreCase(binding.action, _name);
        if (EqualsIgnoreCase(binding.action, _name)) bindings.push_back(&binding);
    }
    return bindings;
}

void InputAction::Enable() {
    if (_enabled) return;
    // Set before the state is told, so that it finds the action enabled and waiting. A second
    // Enable does nothing.
    _enabled = true;
    _phase = InputActionPhase::Waiting;
    _map._state->ActionEnabled(*this);
}

void InputAction::Disable() {
    if (!_enabled) return;
    _enabled = false;
    _map._state->ActionDisabled(*this);
}

std::vector<InputControl*> InputAction::Controls() const { return _map._state->ControlsOf(*this); }

bool InputAction::WasPressedThisFrame() const { return _pressedUpdate == CurrentUpdate(); }
bool InputAction::WasReleasedThisFrame() const { return _releasedUpdate == CurrentUpdate(); }
bool InputAction::WasPerformedThisFrame() const { return _performedUpdate == CurrentUpdate(); }

}  // namespace Platform::Input
