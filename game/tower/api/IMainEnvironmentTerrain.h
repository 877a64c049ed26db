#pragma once

#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/TerrainData.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Tower {

// The world's main terrain, a scene component of the world scene. It must exist before
// the services that read it (the edge fog, the world grid) are first resolved.
class IMainEnvironmentTerrain {
public:
    virtual ~IMainEnvironmentTerrain() = default;

    // Null only when the scene was built without one.
    virtual Platform::Engine::Terrain* Terrain() = 0;

    // The terrain's corner of least x and z, and its extent from there (x and z across, y
    // the greatest height): what a search over the whole ground spans. Both are zero
    // without a terrain, and the size also without terrain data.
    Platform::Engine::Vector3 GetPosition() {
        const Platform::Engine::Terrain* terrain = Terrain();
        return terrain ? terrain->GetPosition() : Platform::Engine::Vector3::Zero();
    }
    Platform::Engine::Vector3 GetSize() {
        const Platform::Engine::Terrain* terrain = Terrain();
        const Platform::Engine::TerrainData* data = terrain ? terrain->GetTerrainData().get() : nullptr;
        return data ? data->GetSize() : Platform::Engine::Vector3::Zero();
    }
};

}  // namespace Game::Tower
