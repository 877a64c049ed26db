#pragma once

#include <memory>

#include "Platform/Physics/Collider.h"

namespace Platform::Physics {

// A box of Size (each side, before the object's scale) around Center.
class BoxCollider final : public Collider {
public:
    Engine::Vector3 GetCenter() const { return _shape.Center; }
    void SetCenter(Engine::Vector3 center);
    Engine::Vector3 GetSize() const { return _shape.Size; }
    // Negative sides count as their absolute value.
    void SetSize(Engine::Vector3 size);

    ColliderShape GetShape() const override { return _shape; }

private:
    BoxShape _shape;
};

// A sphere around Center; the object's largest absolute scale component scales its radius.
class SphereCollider final : public Collider {
public:
    Engine::Vector3 GetCenter() const { return _shape.Center; }
    void SetCenter(Engine::Vector3 center);
    float GetRadius() const { return _shape.Radius; }
    // A negative radius counts as its absolute value.
    void SetRadius(float radius);

    ColliderShape GetShape() const override { return _shape; }

private:
    SphereShape _shape;
};

// A capsule around Center whose length runs along Direction. The object's scale along that
// axis scales the height, the larger of the other two the radius.
class CapsuleCollider final : public Collider {
public:
    Engine::Vector3 GetCenter() const { return _shape.Center; }
    void SetCenter(Engine::Vector3 center);
    float GetRadius() const { return _shape.Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return _shape.Height; }
    void SetHeight(float height);
    CapsuleDirection GetDirection() const { return _shape.Direction; }
    void SetDirection(CapsuleDirection direction);

    ColliderShape GetShape() const override { return _shape; }

private:
    CapsuleShape _shape;
};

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

// A terrain's height field, its first sample at the object's position. Rays hit the
// surface from above only. An invalid field is logged and the collider has no geometry
// until a valid one is set.
class TerrainCollider final : public Collider {
public:
    const std::shared_ptr<const HeightField>& GetHeightField() const { return _heights; }
    void SetHeightField(std::shared_ptr<const HeightField> heights);

    ColliderShape GetShape() const override;

private:
    std::shared_ptr<const HeightField> _heights;
};

}  // namespace Platform::Physics
