/*
 * Gathers the ground geometry when the component starts, awaits the mesh build in a coroutine and
 * installs the result in the navigation world. The coroutine can outlast the component, so it is
 * static, carries the destroy token and touches self only after checking that token. The built
 * flag is set last, once the world has the mesh.
 */
#include "game/world/World/TerrainNavMeshBuilder.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavMesh.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "game/world/World/ProceduralWorld.h"

namespace Game::World {

Platform::Navigation::NavMeshBuildSettings TerrainNavMeshBuilder::Settings() {
    Platform::Navigation::NavMeshBuildSettings settings;
    settings.CellSize = 0.5f;
    settings.CellHeight = 0.25f;
    // Counted in cells: 64 cells of 0.5 units make a tile 32 units a side, so changing the cell
    // size also changes the tile's extent.
    settings.TileSize = 64;
    return settings;
}

void TerrainNavMeshBuilder::Start() {
    const auto* terrain = GetComponent<Platform::Engine::Terrain>();
    if (!terrain || !terrain->GetTerrainData()) {
        Platform::Log::Debug::LogError("TerrainNavMeshBuilder: no terrain with data on its object", this);
        return;
    }
    // The geometry is taken from the terrain before the build begins. Nothing awaits this task, so
    // BuildAsync logs its failures itself.
    BuildAsync(this, ProceduralWorld::NavigationSourceOf(*terrain), GetDestroyCancellationToken()).Forget();
}

Platform::Async::Task<void> TerrainNavMeshBuilder::BuildAsync(TerrainNavMeshBuilder* self,
                                                              Platform::Navigation::NavMeshBuildSource source,
                                                              Platform::Async::CancellationToken life) {
    Platform::Async::Task<Platform::Navigation::NavMeshBuildResult> build =
        Platform::Navigation::NavMesh::BuildAsync(std::move(source), Settings(), life);
    Platform::Navigation::NavMeshBuildResult result = co_await std::move(build);
    // Back on the main thread; the token says whether the builder is still there.
    if (life.IsCancellationRequested()) co_return;
    if (!result.Succeeded()) {
        Platform::Log::Debug::LogError("TerrainNavMeshBuilder: the navigation mesh was not built: " + result.Error);
        co_return;
    }
    // Looked up after the await, so the mesh goes to the world that is current when the build
    // ends.
    Platform::Navigation::NavigationWorld* world = Platform::Navigation::NavigationWorld::TryCurrent();
    if (!world) {
        Platform::Log::Debug::LogError("TerrainNavMeshBuilder: no navigation world to hand the mesh to");
        co_return;
    }
    world->SetNavMesh(std::move(result.Mesh));
    self->_built = true;
}

}  // namespace Game::World
