#pragma once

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

}  // namespace Platform::Physics
