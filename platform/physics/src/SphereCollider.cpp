/*
 * Sets the sphere's centre and radius, calling ShapeChanged after each write.
 */
#include "Platform/Physics/SphereCollider.h"

#include <cmath>

namespace Platform::Physics {

void SphereCollider::SetCenter(Engine::Vector3 center) {
    _shape.Center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    // A radius of -2 is stored as 2.
    _shape.Radius = std::fabs(radius);
    ShapeChanged();
}

}  // namespace Platform::Physics
