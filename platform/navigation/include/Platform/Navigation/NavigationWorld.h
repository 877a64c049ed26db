#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Navigation/Fwd.h"
#include "Platform/Navigation/NavMesh.h"

namespace Platform::Navigation {

struct NavigationWorldOptions {
    // Update with the frame's delta at each frame's PreUpdate point of the running engine
    // (when a frame loop runs as the world is made); otherwise the owner calls Update.
    bool AutoUpdate = true;
};

// The running game's navigation mesh and the obstacles that carve it. One world at a time is
// current, from construction to destruction (made after the engine); enabled obstacles of
// active objects join it by themselves. Main thread only.
class NavigationWorld {
public:
    // Throws std::logic_error when another world is current.
    explicit NavigationWorld(NavigationWorldOptions options = {});
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    static NavigationWorld* TryCurrent();
    // Throws std::logic_error when there is no world.
    static NavigationWorld& Current();

    // The obstacles carve a new mesh at the next Update; null takes the mesh away.
    void SetNavMesh(std::unique_ptr<NavMesh> mesh);
    NavMesh* GetNavMesh() const { return _mesh.get(); }
    int ObstacleCount() const { return static_cast<int>(_obstacles.size()); }

    // The mesh's queries; nothing (an invalid path) without a mesh.
    std::optional<NavMeshHit> SamplePosition(Engine::Vector3 position, float maxDistance,
                                             int areaMask = NavMeshAreas::AllAreas);
    NavMeshPath CalculatePath(Engine::Vector3 start, Engine::Vector3 end, int areaMask = NavMeshAreas::AllAreas);

    // Moves, adds and lifts the obstacles' carves, then rebuilds the mesh's touched tiles.
    void Update(float deltaSeconds);

private:
    friend class NavMeshObstacle;
    void Attach(NavMeshObstacle& obstacle);
    void Detach(NavMeshObstacle& obstacle);

    std::unique_ptr<NavMesh> _mesh;
    std::vector<NavMeshObstacle*> _obstacles;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Platform::Navigation
