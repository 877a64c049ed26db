#include <benchmark/benchmark.h>

#include <string>

#include "ExactRaycast.h"
#include "RaycastScene.h"

namespace Platform::Physics::Benchmarks {
namespace {

constexpr int kSolids = 5000;
constexpr int kRays = 1000;

// Each benchmark makes its scene, checks that the world and the exact baseline agree on
// every ray's nearest hit, and then times all the rays once per iteration.
bool Prepare(benchmark::State& state, RaycastScene& scene) {
    int hits = 0;
    const std::string differences = scene.CompareNearestHits(hits);
    if (!differences.empty()) {
        state.SkipWithError(differences.c_str());
        return false;
    }
    state.counters["rays_hitting"] = hits;
    state.counters["colliders"] = scene.World().ColliderCount();
    return true;
}

void BM_NearestHit_PhysicsWorld(benchmark::State& state) {
    RaycastScene scene(kSolids, kRays);
    if (!Prepare(state, scene)) return;
    for (auto _ : state) {
        for (const BenchmarkRay& ray : scene.Rays()) {
            benchmark::DoNotOptimize(scene.World().Raycast(ray.origin, ray.direction, ray.maxDistance));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_NearestHit_PhysicsWorld)->Unit(benchmark::kMillisecond);

void BM_NearestHit_BruteForceExact(benchmark::State& state) {
    RaycastScene scene(kSolids, kRays);
    if (!Prepare(state, scene)) return;
    for (auto _ : state) {
        for (const BenchmarkRay& ray : scene.Rays()) {
            benchmark::DoNotOptimize(ExactRaycast::Nearest(scene.Solids(), ray.origin, ray.direction, ray.maxDistance));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_NearestHit_BruteForceExact)->Unit(benchmark::kMillisecond);

// Reading 5 000 unmoved transforms, what the first query of each frame costs.
void BM_SyncTransforms_Unmoved(benchmark::State& state) {
    RaycastScene scene(kSolids, 0);
    for (auto _ : state) scene.World().SyncTransforms();
    state.SetItemsProcessed(state.iterations() * kSolids);
}
BENCHMARK(BM_SyncTransforms_Unmoved)->Unit(benchmark::kMicrosecond);

// A fixed step's simulation of 5 000 unmoved solids and no trigger: what each fixed step
// of a still world costs.
void BM_Simulate_UnmovedWithoutTriggers(benchmark::State& state) {
    RaycastScene scene(kSolids, 0);
    for (auto _ : state) scene.World().Simulate();
    state.SetItemsProcessed(state.iterations() * kSolids);
}
BENCHMARK(BM_Simulate_UnmovedWithoutTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform::Physics::Benchmarks
