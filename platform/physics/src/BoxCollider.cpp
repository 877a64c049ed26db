/*
 * Stores a box's new centre or size, then calls ShapeChanged so a joined world rebuilds the
 * collider.
 */
#include "Platform/Physics/BoxCollider.h"

#include <cmath>

namespace Platform::Physics {

void BoxCollider::SetCenter(Engine::Vector3 center) {
    _shape.Center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Engine::Vector3 size) {
    _shape.Size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    ShapeChanged();
}

}  // namespace Platform::Physics
