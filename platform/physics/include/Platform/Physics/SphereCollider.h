#pragma once

#include "Platform/Physics/Collider.h"

namespace Platform::Physics {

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

}  // namespace Platform::Physics
