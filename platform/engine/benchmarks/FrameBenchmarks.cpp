#include <benchmark/benchmark.h>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"

namespace Platform::Engine {
namespace {

// A tower block's share: a component that only holds state.
class Inert : public Component {
public:
    int value = 0;
};

// A component that does a little work every frame.
class Ticking : public Component {
public:
    long long ticks = 0;

protected:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// One engine on a stepped clock with one scene of `objects` objects, each holding
// `perObject` components; every `updateEvery`-th component has an Update.
class FrameProgram {
public:
    FrameProgram(int objects, int perObject, int updateEvery) : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Frame.scene", [objects, perObject, updateEvery](Scene& scene) {
            int index = 0;
            for (int object = 0; object < objects; ++object) {
                GameObject& gameObject = scene.CreateGameObject("Block");
                for (int component = 0; component < perObject; ++component, ++index) {
                    if (index % updateEvery == 0) {
                        gameObject.AddComponent<Ticking>();
                    } else {
                        gameObject.AddComponent<Inert>();
                    }
                }
            }
        });
        _engine.Scenes().LoadScene("Bench/Frame.scene");
        _engine.Step(0.02);  // the Start calls, outside the measured frames
    }

    void Frame() { _engine.Step(0.02); }

private:
    static EngineOptions Options(SteppedClock& clock) {
        EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    SteppedClock _clock;
    Engine _engine;
};

// The tower's load: 30,000 components on 10,000 blocks, 1,000 of them with an Update.
void BM_FrameOf30000ComponentsWith1000Updating(benchmark::State& state) {
    FrameProgram program(10000, 3, 30);
    for (auto _ : state) program.Frame();
    state.counters["components"] = 30000;
}
BENCHMARK(BM_FrameOf30000ComponentsWith1000Updating)->Unit(benchmark::kMicrosecond);

// The baseline: the same 1,000 updating components with nothing beside them.
void BM_FrameOf1000UpdatingComponentsAlone(benchmark::State& state) {
    FrameProgram program(1000, 1, 1);
    for (auto _ : state) program.Frame();
    state.counters["components"] = 1000;
}
BENCHMARK(BM_FrameOf1000UpdatingComponentsAlone)->Unit(benchmark::kMicrosecond);

// An empty scene: what a frame costs before any component.
void BM_FrameOfAnEmptyScene(benchmark::State& state) {
    FrameProgram program(0, 0, 1);
    for (auto _ : state) program.Frame();
}
BENCHMARK(BM_FrameOfAnEmptyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform::Engine
