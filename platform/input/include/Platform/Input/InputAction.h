#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/Fwd.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/InputActionEvent.h"
#include "Platform/Input/InputEnums.h"
#include "Platform/Input/InputValue.h"

namespace Platform::Input {

// One named action of a map, driven by its bindings' controls while it is enabled.
//
// Phases: a Value action is started and performed when its strongest control leaves
// rest, performed again on each change of value, and cancelled when every control is
// back at rest. A Button action is started when a control is actuated, performed once
// it reaches the press point, and cancelled when it is released (after a performed
// press, a control that falls below the release point but not to rest goes back to
// started, ready to perform again). A PassThrough action is performed with the value
// of whichever control changed. The "Press" interaction replaces these phases: at the
// press point it is started and performed (behavior 0, the default), started (1, then
// performed on release) or started and performed (2, and performed again on release);
// a release below the release point then cancels (0) or ends it. Disabling an action
// that is started or performed cancels it.
//
// With several controls a Value or Button action follows the most actuated one. An
// action with an initial state check (every Value action has one) looks at its controls
// at the first update after it is enabled and starts at once for one that is actuated.
class InputAction {
public:
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionType Type() const { return _type; }
    // "Vector2", "Axis", "Button", ... or empty for any.
    const std::string& ExpectedControlType() const { return _expectedControlType; }
    const std::string& Processors() const { return _processors; }
    const std::string& Interactions() const { return _interactions; }
    bool InitialStateCheck() const { return _initialStateCheck; }
    InputActionMap& ActionMap() const { return _map; }
    // The map's bindings of this action in map order, composites and their parts included.
    std::vector<const InputBinding*> Bindings() const;

    InputActionEvent& Started() { return _started; }
    InputActionEvent& Performed() { return _performed; }
    InputActionEvent& Canceled() { return _canceled; }

    void Enable();
    void Disable();
    bool Enabled() const { return _enabled; }
    InputActionPhase Phase() const { return _phase; }

    // The current value after processors (the resting value while waiting).
    InputValue ReadInputValue() const { return _value; }
    template <class T>
    T ReadValue() const {
        return _value.As<T>();
    }
    // The control that drove the last change; null before any.
    InputControl* ActiveControl() const { return _activeControl; }
    // The controls the enabled action's bindings resolved to, in binding order.
    std::vector<InputControl*> Controls() const;

    // Actuated at or beyond the press point (held), and the edges of that in the input
    // system's current update.
    bool IsPressed() const { return _pressed; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend class ActionMapState;

    InputAction(InputActionMap& map, int index, std::string name, std::string id, InputActionType type,
                std::string expectedControlType, std::string processors, std::string interactions,
                bool initialStateCheck);

    InputActionMap& _map;
    int _index;
    std::string _name;
    std::string _id;
    InputActionType _type;
    std::string _expectedControlType;
    std::string _processors;
    std::string _interactions;
    bool _initialStateCheck;

    InputActionEvent _started;
    InputActionEvent _performed;
    InputActionEvent _canceled;

    bool _enabled = false;
    InputActionPhase _phase = InputActionPhase::Disabled;
    InputValue _value;
    InputControl* _activeControl = nullptr;
    bool _pressed = false;
    long long _pressedUpdate = -1;
    long long _releasedUpdate = -1;
    long long _performedUpdate = -1;
};

}  // namespace Platform::Input
