/*
 * Holds a terrain's shared height field and hands it out as a collider shape.
 */
#include "Platform/Physics/TerrainCollider.h"

#include <utility>

namespace Platform::Physics {

void TerrainCollider::SetHeightField(std::shared_ptr<const HeightField> heights) {
    _heights = std::move(heights);
    ShapeChanged();
}

ColliderShape TerrainCollider::GetShape() const {
    // Without a height field the collider has no shape.
    if (!_heights) return std::monostate{};
    return HeightFieldShape{_heights};
}

}  // namespace Platform::Physics
