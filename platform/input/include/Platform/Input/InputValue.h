#pragma once

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Input/InputEnums.h"

namespace Platform::Input {

// One reading of a control or an action: up to four numbers and what they mean.
struct InputValue {
    InputValueType type = InputValueType::Float;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static InputValue Of(float value) { return {InputValueType::Float, value, 0.0f, 0.0f, 0.0f}; }
    static InputValue Of(Engine::Vector2 value) { return {InputValueType::Vector2, value.x, value.y, 0.0f, 0.0f}; }
    static InputValue Of(Engine::Vector3 value) { return {InputValueType::Vector3, value.x, value.y, value.z, 0.0f}; }
    static InputValue Of(Engine::Quaternion value) {
        return {InputValueType::Quaternion, value.x, value.y, value.z, value.w};
    }
    // The resting value of a type: zero, or the identity rotation.
    static InputValue Zero(InputValueType type);

    // How far the control is actuated: |x| for a number, the length of a vector, 1 for a
    // rotation other than the identity.
    float Magnitude() const;
    // A number as itself; a vector or rotation as its magnitude.
    float AsFloat() const;
    // A number n as (n, 0).
    Engine::Vector2 AsVector2() const { return {x, y}; }
    Engine::Vector3 AsVector3() const { return {x, y, type == InputValueType::Vector3 ? z : 0.0f}; }
    Engine::Quaternion AsQuaternion() const;

    template <class T>
    T As() const;

    // Exact: a change of any bit is a change.
    bool operator==(const InputValue& other) const = default;
};

template <>
inline float InputValue::As<float>() const {
    return AsFloat();
}
template <>
inline Engine::Vector2 InputValue::As<Engine::Vector2>() const {
    return AsVector2();
}
template <>
inline Engine::Vector3 InputValue::As<Engine::Vector3>() const {
    return AsVector3();
}
template <>
inline Engine::Quaternion InputValue::As<Engine::Quaternion>() const {
    return AsQuaternion();
}

}  // namespace Platform::Input
