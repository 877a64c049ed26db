/*
 * Converts between world positions and square cells by shifting by the origin and scaling by the
 * cell size. A cell's y runs along world z, and the origin likewise keeps z in its y. A position
 * turned into a cell and back comes out as the cell's centre at height 0.
 */
#include "game/world/World/WorldGridService.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/tower/api/IMainEnvironmentTerrain.h"

namespace Game::World {

using Platform::Engine::Mathf;
using Platform::Engine::Terrain;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

Vector2 OriginOf(Platform::Di::IObjectResolver& resolver) {
    const Terrain* terrain = resolver.Resolve<Game::Tower::IMainEnvironmentTerrain>()->Terrain();
    if (!terrain) {
        Platform::Log::Debug::LogError(
            "WorldGridService: the main environment has no terrain; the grid starts at (0, 0)");
        return {};
    }
    const Vector3 position = terrain->GetTransform().GetPosition();
    return {position.x, position.z};
}

}  // namespace

WorldGridService::WorldGridService(Platform::Di::IObjectResolver& resolver) : _origin(OriginOf(resolver)) {}

GridCell WorldGridService::GetCellCoordinate(Vector3 position) const {
    // Flooring, unlike truncation, keeps the cells beside the origin equally wide: from an origin
    // of 0, x = -3 gives cell -1 and x = 12 gives cell 1.
    return {Mathf::FloorToInt((position.x - _origin.x) / CellSize),
            Mathf::FloorToInt((position.z - _origin.y) / CellSize)};
}

Vector3 WorldGridService::GetWorldPosition(GridCell cell) const {
    // Moves from the cell's low corner to its centre: cell 1 from origin 0 gives 15.
    const float half = CellSize / 2.0f;
    return {static_cast<float>(cell.x) * CellSize + _origin.x + half, 0.0f,
            static_cast<float>(cell.y) * CellSize + _origin.y + half};
}

}  // namespace Game::World
