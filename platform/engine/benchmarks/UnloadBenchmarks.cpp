#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {
namespace {

// A block's share: a component whose end is observed, so every destroy runs its callbacks.
class Observed : public Component {
public:
    long long* ends = nullptr;

protected:
    void OnDisable() override { benchmark::DoNotOptimize(++*ends); }
    void OnDestroy() override { benchmark::DoNotOptimize(++*ends); }
};

enum class Shape { TopLevel, UnderOneParent };

// One engine on a stepped clock; each round builds a scene of `objects` objects (each
// with one observed component), either as roots or as the children of one root, and
// only the unload (or the destroys) is measured.
class UnloadProgram {
public:
    UnloadProgram(int objects, Shape shape) : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Unload.scene", [this, objects, shape](Scene& scene) {
            Transform* parent = nullptr;
            if (shape == Shape::UnderOneParent) parent = &scene.CreateGameObject("Parent").GetTransform();
            _objects.clear();
            for (int object = 0; object < objects; ++object) {
                GameObject& gameObject = scene.CreateGameObject("Block", parent);
                gameObject.AddComponent<Observed>()->ends = &_ends;
                _objects.push_back(&gameObject);
            }
        });
    }

    Scene& Load() {
        Scene& scene = _engine.Scenes().LoadScene("Bench/Unload.scene");
        _engine.Step(0.02);
        return scene;
    }

    // The unload runs in the frame after the one that asks for it; the frame around it
    // costs what an empty frame does (BM_FrameOfAnEmptyScene).
    void Unload(Scene& scene) {
        _engine.Scenes().UnloadSceneAsync(scene);
        _engine.Step(0.02);
        _engine.Step(0.02);
    }

    // Every block destroyed at once, first to last, as a game clearing its pieces does.
    void DestroyEach() {
        for (GameObject* object : _objects) GameObject::DestroyImmediate(*object);
    }

private:
    static EngineOptions Options(SteppedClock& clock) {
        EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    SteppedClock _clock;
    Engine _engine;
    std::vector<GameObject*> _objects;
    long long _ends = 0;
};

void Unload(benchmark::State& state, Shape shape) {
    const int objects = static_cast<int>(state.range(0));
    UnloadProgram program(objects, shape);
    for (auto _ : state) {
        state.PauseTiming();
        Scene& scene = program.Load();
        state.ResumeTiming();
        program.Unload(scene);
    }
    state.SetComplexityN(objects);
    state.counters["objects"] = objects;
}

void DestroyEach(benchmark::State& state, Shape shape) {
    const int objects = static_cast<int>(state.range(0));
    UnloadProgram program(objects, shape);
    for (auto _ : state) {
        state.PauseTiming();
        Scene& scene = program.Load();
        state.ResumeTiming();
        program.DestroyEach();
        state.PauseTiming();
        program.Unload(scene);
        state.ResumeTiming();
    }
    state.SetComplexityN(objects);
    state.counters["objects"] = objects;
}

// Unloading a scene whose objects are all roots.
void BM_UnloadTopLevelObjects(benchmark::State& state) { Unload(state, Shape::TopLevel); }
BENCHMARK(BM_UnloadTopLevelObjects)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

// The baseline: the same objects under one root, destroyed with it.
void BM_UnloadObjectsUnderOneParent(benchmark::State& state) { Unload(state, Shape::UnderOneParent); }
BENCHMARK(BM_UnloadObjectsUnderOneParent)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Destroying every root one by one, and every child of one parent one by one.
void BM_DestroyEachTopLevelObject(benchmark::State& state) { DestroyEach(state, Shape::TopLevel); }
BENCHMARK(BM_DestroyEachTopLevelObject)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DestroyEachChildOfOneParent(benchmark::State& state) { DestroyEach(state, Shape::UnderOneParent); }
BENCHMARK(BM_DestroyEachChildOfOneParent)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace Platform::Engine
