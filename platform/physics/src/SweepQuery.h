#pragma once

#include <optional>

#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/Fwd.h"
#include "QueryFilter.h"

class btCollisionWorld;

namespace Platform::Physics {

struct SweepHit {
    ColliderBody* body = nullptr;
    Engine::Vector3 point;
    // Facing the moving shape.
    Engine::Vector3 normal;
    float distance = 0.0f;
};

// The nearest contact a capsule moves into along a unit direction within length. Contacts
// whose normal does not face against the motion (sliding along a floor, leaving a wall)
// are passed over, so a mover that rests on or touches a surface is not held by it.
std::optional<SweepHit> SweepCapsule(btCollisionWorld& world, Engine::Vector3 point1, Engine::Vector3 point2,
                                     float radius, Engine::Vector3 direction, float length, QueryFilter filter,
                                     const Collider* ignore);

}  // namespace Platform::Physics
