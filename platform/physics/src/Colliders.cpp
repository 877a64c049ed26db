#include "Platform/Physics/Colliders.h"

#include <cmath>

namespace Platform::Physics {

void CapsuleCollider::SetCenter(Engine::Vector3 center) {
    _shape.Center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _shape.Radius = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _shape.Height = std::fabs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _shape.Direction = direction;
    ShapeChanged();
}

}  // namespace Platform::Physics
