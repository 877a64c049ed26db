#pragma once

#include <memory>

#include "Platform/Physics/Collider.h"

namespace Platform::Physics {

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
