#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Engine {

// A half-line from an origin; the direction is kept normalised.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(Vector3 originValue, Vector3 directionValue) : origin(originValue), direction(directionValue.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform::Engine
