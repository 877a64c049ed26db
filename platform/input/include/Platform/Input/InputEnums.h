#pragma once

namespace Platform::Input {

enum class InputActionPhase {
    Disabled,
    Waiting,
    Started,
    Performed,
    Canceled,
};

// Value: follows the most actuated of its controls, started and performed when it leaves
// rest, performed on each change, cancelled back at rest. Button: started when actuated,
// performed at the press point, cancelled when released. PassThrough: performed on every
// change of any of its controls, with that control's value, and never started.
enum class InputActionType {
    Value,
    Button,
    PassThrough,
};

// What a control or an action's value holds: one number (buttons, keys, axes, ids), or
// a 2-D, 3-D or rotation value.
enum class InputValueType {
    Float,
    Vector2,
    Vector3,
    Quaternion,
};

}  // namespace Platform::Input
