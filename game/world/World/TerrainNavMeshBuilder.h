#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Navigation/NavMeshBuild.h"

namespace Game::World {

// When the scene starts, builds the navigation mesh of the terrain on its own object (the
// ground with its paths, ProceduralWorld::NavigationSourceOf) on a worker thread and hands
// it to the current navigation world, where the trees' obstacles carve it. A failed build
// is logged and leaves the world without a mesh.
class TerrainNavMeshBuilder final : public Platform::Engine::Component {
public:
    // A world of a thousand units a side: voxels of half a unit keep the agent's radius
    // to one voxel and the build to a second or so; tiles of 64 cells stay within a tile
    // layer's limits.
    static Platform::Navigation::NavMeshBuildSettings Settings();

    bool IsBuilt() const { return _built; }

protected:
    void Start() override;

private:
    static Platform::Async::Task<void> BuildAsync(TerrainNavMeshBuilder* self,
                                                  Platform::Navigation::NavMeshBuildSource source,
                                                  Platform::Async::CancellationToken life);

    bool _built = false;
};

}  // namespace Game::World
