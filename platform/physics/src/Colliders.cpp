/*
 * Setters store a collider's geometry and then call ShapeChanged, so whatever reads the collider
 * from that call on finds the new value. Lengths lose their sign on the way in, while centers are
 * kept as given. Mesh and terrain colliders share ownership of their data and hand it out through
 * GetShape.
 */
#include "Platform/Physics/Colliders.h"

#include <cmath>
#include <utility>

namespace Platform::Physics {

void BoxCollider::SetCenter(Engine::Vector3 center) {
    _shape.Center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Engine::Vector3 size) {
    // A size of (-2, 1, 3) is kept as (2, 1, 3); zero stays zero.
    _shape.Size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    ShapeChanged();
}

void SphereCollider::SetCenter(Engine::Vector3 center) {
    _shape.Center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _shape.Radius = std::fabs(radius);
    ShapeChanged();
}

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

void MeshCollider::SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::GetShape() const {
    // Without a mesh the shape holds std::monostate, so callers must handle a collider that has no
    // geometry.
    if (!_mesh) return std::monostate{};
    return MeshShape{_mesh};
}

void TerrainCollider::SetHeightField(std::shared_ptr<const HeightField> heights) {
    _heights = std::move(heights);
    ShapeChanged();
}

ColliderShape TerrainCollider::GetShape() const {
    if (!_heights) return std::monostate{};
    return HeightFieldShape{_heights};
}

}  // namespace Platform::Physics
