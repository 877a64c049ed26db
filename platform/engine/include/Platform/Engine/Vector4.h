#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// A 4-D value in single precision with the engine's lowercase fields: what a shader's
// vector property holds.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // (v, w).
    constexpr Vector4(Vector3 v, float wValue) : x(v.x), y(v.y), z(v.z), w(wValue) {}

    static constexpr Vector4 Zero() { return {}; }

    bool operator==(const Vector4&) const = default;
};

}  // namespace Platform::Engine
