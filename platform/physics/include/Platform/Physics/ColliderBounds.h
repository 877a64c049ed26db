#pragma once

#include <optional>

#include "Platform/Physics/Bounds.h"
#include "Platform/Physics/Fwd.h"

namespace Platform::Physics {

// The world box around a collider's shape as its transform places it now (position,
// rotation and lossy scale). Boxes, spheres and capsules have one; a collider with no
// geometry, a mesh or a height field answers none.
std::optional<Bounds> WorldBounds(const Collider& collider);

}  // namespace Platform::Physics
