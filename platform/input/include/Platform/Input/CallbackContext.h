#pragma once

#include "Platform/Input/Fwd.h"
#include "Platform/Input/InputEnums.h"
#include "Platform/Input/InputValue.h"

namespace Platform::Input {

// What an action's handler is told: which action, in which phase, driven by which
// control, with which value.
class CallbackContext {
public:
    CallbackContext(InputAction& action, InputActionPhase phase, InputControl* control, InputValue value)
        : _action(action), _phase(phase), _control(control), _value(value) {}

    InputAction& Action() const { return _action; }
    InputActionPhase Phase() const { return _phase; }
    // Null when the phase did not come from a control (an action disabled while running).
    InputControl* Control() const { return _control; }
    bool Started() const { return _phase == InputActionPhase::Started; }
    bool Performed() const { return _phase == InputActionPhase::Performed; }
    bool Canceled() const { return _phase == InputActionPhase::Canceled; }

    InputValue Value() const { return _value; }
    template <class T>
    T ReadValue() const {
        return _value.As<T>();
    }
    bool ReadValueAsButton(float pressPoint = 0.5f) const { return _value.Magnitude() >= pressPoint; }

private:
    InputAction& _action;
    InputActionPhase _phase;
    InputControl* _control;
    InputValue _value;
};

}  // namespace Platform::Input
