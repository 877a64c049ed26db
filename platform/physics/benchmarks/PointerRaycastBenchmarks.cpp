/*
 * Times one pointer raycast through a camera over a field of box colliders, for a small and a
 * large field. PointerWorld registers and loads the scene, then makes the physics world and steps
 * the engine, all before the timed loop. The loop moves the pointer to a new screen point each
 * iteration and counts the results.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsRaycaster.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystem.h"

namespace Platform::Physics::Benchmarks {
namespace {

// Blocks in a grid of 150 columns in front of a world camera, as towers stand, and the
// pointer's ray cast from the camera's raycaster at points across the screen: the cost of
// a hover over 30,000 blocks beside the same over 300, which the broad phase keeps close.
class PointerWorld {
public:
    explicit PointerWorld(int blocks) : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Pointer.scene", [this, blocks](Engine::Scene& scene) {
            Engine::GameObject& eye = scene.CreateGameObject("Camera");
            eye.GetTransform().SetPosition({0.0f, 40.0f, -60.0f});
            eye.GetTransform().SetRotation(Engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
            eye.AddComponent<Engine::Camera>();
            raycaster = eye.AddComponent<PhysicsRaycaster>();
            for (int i = 0; i < blocks; ++i) {
                Engine::GameObject& block = scene.CreateGameObject("Block");
                // Columns run from x = -150 to 148 and rows go back in z: block 151 is column 1 of
                // row 1, at x = -148, z = 2. So 300 blocks make 2 rows and 30,000 make 200.
                block.GetTransform().SetPosition(
                    {static_cast<float>(i % 150 - 75) * 2.0f, 0.5f, static_cast<float>(i / 150) * 2.0f});
                block.AddComponent<BoxCollider>();
            }
            scene.CreateGameObject("EventSystem").AddComponent<Ui::EventSystem>();
        });
        // The benchmark wraps its points at these same two numbers, which keeps them on the
        // screen.
        Engine::Screen::SetResolution(1024, 576);
        _engine.Scenes().LoadScene("Bench/Pointer.scene");
        _engine.Step(0.02);
        // Made after the scene has loaded, so the world picks up colliders that already exist; the
        // step after it runs a frame with both in place before timing starts.
        _physics = std::make_unique<PhysicsWorld>();
        _engine.Step(0.02);
    }

    PhysicsRaycaster* raycaster = nullptr;

private:
    // Static because it runs while _engine is still being constructed.
    static Engine::EngineOptions Options(Engine::SteppedClock& clock) {
        Engine::EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    // Declared ahead of _engine, which is given its address: the clock is built first and
    // destroyed last. _physics, declared last, goes before the engine.
    Engine::SteppedClock _clock;
    Engine::Engine _engine;
    std::unique_ptr<PhysicsWorld> _physics;
};

void BM_PointerRaycast(benchmark::State& state) {
    PointerWorld world(static_cast<int>(state.range(0)));
    Ui::PointerEventData data(nullptr);
    std::vector<Ui::RaycastResult> results;
    int point = 0;
    int hits = 0;
    for (auto _ : state) {
        // The two strides share no factor with the screen's sides, so points spread over it and
        // the pair repeats only after 9216 casts. Point 30 is (86, 438).
        data.position = {static_cast<float>((point * 37) % 1024), static_cast<float>((point * 53) % 576)};
        ++point;
        // Emptied so that size counts this cast alone; the vector keeps its capacity, which spares
        // the timing repeated allocations.
        results.clear();
        world.raycaster->Raycast(data, results);
        hits += static_cast<int>(results.size());
    }
    // Average number of results per cast, which shows whether the rays met blocks at all.
    state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointerRaycast)->Arg(300)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform::Physics::Benchmarks
