#pragma once

#include <memory>

#include "Platform/Physics/Collider.h"

namespace Platform::Physics {

// Triangles in the object's local space (scaled by the object's scale). Rays hit only the
// fronts of the triangles; as a trigger it detects only the other kinds of collider. An
// invalid mesh is logged and the collider has no geometry until a valid one is set.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh);

    ColliderShape GetShape() const override;

private:
    std::shared_ptr<const TriangleMesh> _mesh;
};

}  // namespace Platform::Physics
