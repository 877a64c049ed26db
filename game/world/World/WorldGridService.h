#pragma once

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Vector2.h"
#include "game/world/api/World/IWorldGridService.h"

namespace Game::World {

// The grid the network player grid files players by. The origin is the (x, z) of the
// main terrain's position, read once when the service is made; later moves of the
// terrain do not move the grid.
class WorldGridService final : public IWorldGridService {
public:
    // Fixed: the network grid and its peers agree on it.
    static constexpr float CellSize = 10.0f;

    // Reads the main terrain (IMainEnvironmentTerrain); without a terrain the origin is
    // (0, 0), with an error logged.
    explicit WorldGridService(Platform::Di::IObjectResolver& resolver);
    // origin: the (x, z) of the grid's corner.
    explicit WorldGridService(Platform::Engine::Vector2 origin) : _origin(origin) {}

    GridCell GetCellCoordinate(Platform::Engine::Vector3 position) const override;
    Platform::Engine::Vector3 GetWorldPosition(GridCell cell) const override;

private:
    Platform::Engine::Vector2 _origin;
};

}  // namespace Game::World
