#include <benchmark/benchmark.h>

#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform::Tween {
namespace {

// An engine on a stepped clock with the tween manager on its loop, and `count` running
// tweens: half fade a float (a counter, an alpha), half scale a transform (popups,
// pulses), all endless yoyos so that they run in every measured frame.
class TweenProgram {
public:
    explicit TweenProgram(int count) : _engine(Options(_clock)), _values(static_cast<std::size_t>(count), 0.0f) {
        _engine.Scenes().RegisterScene("Bench/Tweens.scene", [](Engine::Scene&) {});
        Engine::Scene& scene = _engine.Scenes().LoadScene("Bench/Tweens.scene");
        for (int i = 0; i < count; ++i) {
            if (i % 2 == 0) {
                float* value = &_values[static_cast<std::size_t>(i)];
                _manager.To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.75f)
                    ->SetLoops(-1, LoopType::Yoyo)
                    .SetEase(Ease::InOutSine);
            } else {
                Engine::GameObject& object = scene.CreateGameObject("Pulse");
                TransformTweens::Scale(object.GetTransform(), 1.2f, 0.5f)
                    ->SetLoops(-1, LoopType::Yoyo)
                    .SetEase(Ease::OutBack);
            }
        }
        _engine.Step(0.016);  // the tweens' first frame reads their start values
    }

    void Frame() { _engine.Step(0.016); }
    int Active() const { return _manager.ActiveCount(); }

private:
    static Engine::EngineOptions Options(Engine::SteppedClock& clock) {
        Engine::EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    Engine::SteppedClock _clock;
    Engine::Engine _engine;
    TweenManager _manager;
    std::vector<float> _values;
};

void BM_FrameWith200RunningTweens(benchmark::State& state) {
    TweenProgram program(200);
    for (auto _ : state) program.Frame();
    state.counters["tweens"] = program.Active();
}
BENCHMARK(BM_FrameWith200RunningTweens)->Unit(benchmark::kMicrosecond);

// The baseline: the same engine and manager with nothing to tween.
void BM_EmptyFrame(benchmark::State& state) {
    TweenProgram program(0);
    for (auto _ : state) program.Frame();
    state.counters["tweens"] = program.Active();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform::Tween
