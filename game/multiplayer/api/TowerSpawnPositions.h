#pragma once

#include <vector>

#include "Platform/Engine/Vector3.h"
#include "Platform/Json/Members.h"

namespace Game::Multiplayer {

// The tower slots of the shared world, in slot order; a new asset has none.
struct TowerSpawnPositions {
    struct SpawnPoint {
        // World position.
        Platform::Engine::Vector3 Position;
        // Degrees.
        float RotationY = 0.0f;
    };
    std::vector<SpawnPoint> SpawnPoints;
};

KORVO_JSON_MEMBERS(TowerSpawnPositions::SpawnPoint,
                   Platform::Json::Member("Position", &TowerSpawnPositions::SpawnPoint::Position),
                   Platform::Json::Member("RotationY", &TowerSpawnPositions::SpawnPoint::RotationY))
KORVO_JSON_MEMBERS(TowerSpawnPositions, Platform::Json::Member("SpawnPoints", &TowerSpawnPositions::SpawnPoints))

}  // namespace Game::Multiplayer
