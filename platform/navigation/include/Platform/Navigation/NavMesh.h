#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/NavMeshBuild.h"
#include "Platform/Navigation/NavMeshQueries.h"

namespace Platform::Navigation {

// A tiled navigation mesh over walkable geometry, with obstacles that carve holes into it.
// Recast builds it, Detour searches it and its tile cache rebuilds the tiles obstacles
// touch. Main thread only once built.
class NavMesh {
public:
    using ObstacleId = std::uint32_t;

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the whole mesh now. No geometry, no walkable surface or an invalid source
    // gives an error instead.
    static NavMeshBuildResult Build(const NavMeshBuildSource& source, const NavMeshBuildSettings& settings = {});
    // The same on a worker thread of the running loop, back on the main thread with the
    // result; the token is checked between tiles (OperationCanceledException).
    static Async::Task<NavMeshBuildResult> BuildAsync(NavMeshBuildSource source, NavMeshBuildSettings settings,
                                                      Async::CancellationToken token);

    const NavMeshBuildSettings& Settings() const;
    int TileCount() const;

    // The nearest point of the mesh within maxDistance of the position, on an area of the
    // mask.
    std::optional<NavMeshHit> SamplePosition(Engine::Vector3 position, float maxDistance,
                                             int areaMask = NavMeshAreas::AllAreas);
    // A path over areas of the mask; the ends are looked for within the settings' search
    // distances.
    NavMeshPath CalculatePath(Engine::Vector3 start, Engine::Vector3 end, int areaMask = NavMeshAreas::AllAreas);

    // Obstacles carve the mesh, widened by the agent's radius, once UpdateObstacles has
    // rebuilt their tiles. A box turns about the up axis by the engine's convention; a
    // cylinder stands on its bottom centre. None (logged) when the mesh carries
    // MaxObstacles already.
    std::optional<ObstacleId> AddBoxObstacle(Engine::Vector3 center, Engine::Vector3 halfExtents,
                                             float yRotationDegrees = 0.0f);
    std::optional<ObstacleId> AddCylinderObstacle(Engine::Vector3 bottomCenter, float radius, float height);
    // False for an id that is not (or no longer) an obstacle of this mesh.
    bool RemoveObstacle(ObstacleId id);
    int ObstacleCount() const;
    // Rebuilds up to MaxTileRebuildsPerUpdate tiles for the obstacles added and removed;
    // true when the mesh is up to date.
    bool UpdateObstacles();

private:
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    static NavMeshBuildResult BuildCancellable(const NavMeshBuildSource& source, const NavMeshBuildSettings& settings,
                                               const std::function<bool()>& cancelled);

    std::unique_ptr<Impl> _impl;
};

}  // namespace Platform::Navigation
