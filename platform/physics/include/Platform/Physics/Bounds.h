#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Physics {

// An axis-aligned box of the world: its centre and its half-size on each axis.
struct Bounds {
    Engine::Vector3 Center;
    Engine::Vector3 Extents;

    Engine::Vector3 Min() const { return {Center.x - Extents.x, Center.y - Extents.y, Center.z - Extents.z}; }
    Engine::Vector3 Max() const { return {Center.x + Extents.x, Center.y + Extents.y, Center.z + Extents.z}; }
};

}  // namespace Platform::Physics
