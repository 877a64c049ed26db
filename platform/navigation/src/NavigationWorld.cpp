/*
 * Holds the current mesh and the list of obstacles that carve it, and drives both once per update.
 * Obstacles and world point at each other without owning, so Attach, Detach and the destructor
 * keep the two sides in step. Queries pass straight through to the mesh.
 */
#include "Platform/Navigation/NavigationWorld.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Navigation/NavMeshObstacle.h"

namespace Platform::Navigation {

namespace {
// The current world, as the engine keeps its current engine: set by the constructor,
// cleared by the destructor, on the main thread.
NavigationWorld* g_current = nullptr;
}  // namespace

NavigationWorld::NavigationWorld(NavigationWorldOptions options) {
    if (g_current) throw std::logic_error("A navigation world is current already: one world at a time");
    g_current = this;
    // Picks up obstacles enabled before this world existed, since they found no world to join at
    // the time.
    if (Engine::Engine* engine = Engine::Engine::TryCurrent()) {
        for (NavMeshObstacle* obstacle : engine->Scenes().FindObjectsOfType<NavMeshObstacle>(false)) {
            if (obstacle->IsActiveAndEnabled()) Attach(*obstacle);
        }
    }
    if (options.AutoUpdate) {
        if (Async::PlayerLoop* loop = Async::PlayerLoop::Current()) {
            // The action can outlive the world, so it holds its own share of the flag and checks
            // that before touching this.
            loop->AddAction(Async::PlayerLoopTiming::PreUpdate, [this, alive = _alive] {
                if (!*alive) return false;
                Update(Engine::Engine::TryCurrent() ? Engine::Time::DeltaTime() : 0.0f);
                return true;
            });
        }
    }
}

NavigationWorld::~NavigationWorld() {
    *_alive = false;
    // Obstacles may live longer than the world. Clearing their pointer keeps their own destructors
    // from calling back into it.
    for (NavMeshObstacle* obstacle : _obstacles) {
        obstacle->_world = nullptr;
        obstacle->_carved.reset();
    }
    if (g_current == this) g_current = nullptr;
}

NavigationWorld* NavigationWorld::TryCurrent() { return g_current; }

NavigationWorld& NavigationWorld::Current() {
    if (!g_current) throw std::logic_error("No navigation world is current");
    return *g_current;
}

// Still times are kept, so an obstacle at rest carves the new mesh at the next update without
// waiting again.
void NavigationWorld::SetNavMesh(std::unique_ptr<NavMesh> mesh) {
    // The carves belong to the old mesh, which goes with them.
    for (NavMeshObstacle* obstacle : _obstacles) obstacle->_carved.reset();
    _mesh = std::move(mesh);
}

std::optional<NavMeshHit> NavigationWorld::SamplePosition(Engine::Vector3 position, float maxDistance, int areaMask) {
    if (!_mesh) return std::nullopt;
    return _mesh->SamplePosition(position, maxDistance, areaMask);
}

NavMeshPath NavigationWorld::CalculatePath(Engine::Vector3 start, Engine::Vector3 end, int areaMask) {
    if (!_mesh) return {};
    return _mesh->CalculatePath(start, end, areaMask);
}

void NavigationWorld::Update(float deltaSeconds) {
    if (!_mesh) return;
    // A copy: nothing here detaches, but an obstacle's transform read must not see the list move.
    const std::vector<NavMeshObstacle*> obstacles = _obstacles;
    for (NavMeshObstacle* obstacle : obstacles) obstacle->Tick(*_mesh, deltaSeconds);
    // Runs after every tick, so the carves queued in this update are processed together.
    _mesh->UpdateObstacles();
}

void NavigationWorld::Attach(NavMeshObstacle& obstacle) {
    if (obstacle._world == this) return;
    obstacle._world = this;
    // Makes the next tick treat the obstacle as just placed, so it can carve without the
    // stationary wait, also after being enabled again.
    obstacle._lastPosition.reset();
    _obstacles.push_back(&obstacle);
}

void NavigationWorld::Detach(NavMeshObstacle& obstacle) {
    if (obstacle._world != this) return;
    // Must come before the pointer is cleared and while the mesh is still held, or the carve would
    // stay behind in the mesh.
    obstacle.Lift(_mesh.get());
    obstacle._world = nullptr;
    _obstacles.erase(std::remove(_obstacles.begin(), _obstacles.end(), &obstacle), _obstacles.end());
}

}  // namespace Platform::Navigation
