#pragma once

namespace Platform::Input {

// What a control or an action's value holds: one number (buttons, keys, axes, ids), or
// a 2-D, 3-D or rotation value.
enum class InputValueType {
    Float,
    Vector2,
    Vector3,
    Quaternion,
};

}  // namespace Platform::Input
