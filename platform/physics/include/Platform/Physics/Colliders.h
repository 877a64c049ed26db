#pragma once

#include "Platform/Physics/Collider.h"

namespace Platform::Physics {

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

}  // namespace Platform::Physics
