#pragma once

#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/Fwd.h"

namespace Platform::Physics {

// Where a ray met a collider. Lowercase fields, as the engine's value types have.
struct RaycastHit {
    // Valid until the collider leaves the world (disabled or destroyed).
    Collider* collider = nullptr;
    // In world space.
    Engine::Vector3 point;
    // The surface's unit normal at the point, facing the ray.
    Engine::Vector3 normal;
    // From the ray's origin to the point.
    float distance = 0.0f;
};

}  // namespace Platform::Physics
