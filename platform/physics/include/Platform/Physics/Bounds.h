#pragma once

#include <optional>

#include "Platform/Engine/Vector3.h"
#include "Platform/Physics/Fwd.h"

namespace Platform::Physics {

// An axis-aligned box of the world: its centre and its half-size on each axis.
struct Bounds {
    Engine::Vector3 Center;
    Engine::Vector3 Extents;

    Engine::Vector3 Min() const { return {Center.x - Extents.x, Center.y - Extents.y, Center.z - Extents.z}; }
    Engine::Vector3 Max() const { return {Center.x + Extents.x, Center.y + Extents.y, Center.z + Extents.z}; }
};

// The world box around a collider's shape as its transform places it now (position,
// rotation and lossy scale). Boxes, spheres and capsules have one; a collider with no
// geometry, a mesh or a height field answers none.
std::optional<Bounds> WorldBounds(const Collider& collider);

}  // namespace Platform::Physics
