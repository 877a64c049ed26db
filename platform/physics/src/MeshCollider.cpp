/*
 * Holds a shared mesh and reports it as the collider's shape, or as std::monostate while no mesh
 * is set.
 */
#include "Platform/Physics/MeshCollider.h"

#include <utility>

namespace Platform::Physics {

void MeshCollider::SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::GetShape() const {
    if (!_mesh) return std::monostate{};
    return MeshShape{_mesh};
}

}  // namespace Platform::Physics
