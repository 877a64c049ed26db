/*
 * Takes over a shared height field and makes the terrain's size follow it.
 */
#include "core/World/TerrainData.h"

#include <utility>

namespace Runtime::World {

void TerrainData::SetHeightField(std::shared_ptr<const Platform::Physics::HeightField> heights) {
    _heights = std::move(heights);
    // A null field removes the heights but leaves the last size in place.
    if (_heights) _size = _heights->Size;
}

}  // namespace Runtime::World
