#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ExactRaycast.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Platform::Physics::Benchmarks {

struct BenchmarkRay {
    Engine::Vector3 origin;
    Engine::Vector3 direction;
    float maxDistance;
};

// A headless engine with one scene of solids, each in its own cell of a grid (so that no
// two touch and no nearest hit is a near tie), as colliders in a physics world, and rays
// from all round the grid into it. Made the same way from the same seed every time.
class RaycastScene {
public:
    RaycastScene(int solidCount, int rayCount);
    ~RaycastScene();

    PhysicsWorld& World() { return *_world; }
    const std::vector<Solid>& Solids() const { return _solids; }
    const std::vector<BenchmarkRay>& Rays() const { return _rays; }
    int SolidOf(const Collider* collider) const;

    // Empty when the world and the exact baseline give the same nearest hit (the same
    // solid, distances within a thousandth of a unit) for every ray; else the first
    // differences. Also counts the rays that hit something.
    std::string CompareNearestHits(int& hits);

private:
    Engine::SteppedClock _clock;
    std::unique_ptr<Engine::Engine> _engine;
    std::unique_ptr<PhysicsWorld> _world;
    std::vector<Solid> _solids;
    std::vector<const Collider*> _colliders;
    std::vector<BenchmarkRay> _rays;
};

}  // namespace Platform::Physics::Benchmarks
