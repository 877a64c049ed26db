/*
 * Gives the tagged input value its neutral value, its size and its conversions; the type decides
 * which of x, y, z and w count.
 */
#include "Platform/Input/InputValue.h"

#include <cmath>

namespace Platform::Input {

InputValue InputValue::Zero(InputValueType type) {
    // A neutral rotation is the identity, which needs w = 1.
    if (type == InputValueType::Quaternion) return {type, 0.0f, 0.0f, 0.0f, 1.0f};
    return {type, 0.0f, 0.0f, 0.0f, 0.0f};
}

float InputValue::Magnitude() const {
    switch (type) {
        case InputValueType::Float:
            return std::fabs(x);
        case InputValueType::Vector2:
            return std::sqrt(x * x + y * y);
        case InputValueType::Vector3:
            return std::sqrt(x * x + y * y + z * z);
        case InputValueType::Quaternion:
            // Rotations have no graded size: exact identity, with w of either sign, gives 0 and
            // anything else 1.
            return (x == 0.0f && y == 0.0f && z == 0.0f && (w == 1.0f || w == -1.0f)) ? 0.0f : 1.0f;
    }
    return 0.0f;
}

// A Float keeps its sign, so -0.5 stays -0.5, while a Vector2 of (3, 4) gives 5.
float InputValue::AsFloat() const { return type == InputValueType::Float ? x : Magnitude(); }

Engine::Quaternion InputValue::AsQuaternion() const {
    if (type != InputValueType::Quaternion) return Engine::Quaternion::Identity();
    return {x, y, z, w};
}

}  // namespace Platform::Input
