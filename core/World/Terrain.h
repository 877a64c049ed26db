#pragma once

#include <memory>
#include <utility>

#include "Platform/Engine/Component.h"
#include "core/World/TerrainData.h"

namespace Runtime::World {

// A terrain in the world: its data's rectangle starts at the object's position (its
// corner) and spans the data's width along x and length along z.
class Terrain final : public Platform::Engine::Component {
public:
    const std::shared_ptr<TerrainData>& GetTerrainData() const { return _terrainData; }
    void SetTerrainData(std::shared_ptr<TerrainData> terrainData) { _terrainData = std::move(terrainData); }

private:
    std::shared_ptr<TerrainData> _terrainData;
};

}  // namespace Runtime::World
