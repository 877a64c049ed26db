#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {
namespace {

using Engine::Vector2;

// One engine on a stepped clock. With UI: an overlay canvas on a 1920 x 1080 screen with
// panels (a clipped list each, twenty side by side, more stacked over them) of 99 rows,
// every row an image with a button: 20 panels make 2,000 objects with their canvas and
// panels. The pointer moves every frame over them, or stands still over a row.
class UiProgram {
public:
    explicit UiProgram(bool withUi, int panels = 20, bool moving = true)
        : _engine(Options(_clock)), _panels(panels), _moving(moving) {
        _engine.Scenes().RegisterScene("Bench/Ui.scene", [this, withUi](Engine::Scene& scene) {
            if (withUi) Build(scene);
        });
        _engine.Scenes().LoadScene("Bench/Ui.scene");
        UIRuntime::Current().SetScreenSize({1920, 1080});
        _engine.Step(0.02);  // Start calls and the first layout pass, outside the measure
        _engine.Step(0.02);
    }

    void Frame() {
        if (_input && !_moving && !_placed) {
            _input->PointerMoved(1, {300.0f, 540.0f});
            _placed = true;
        }
        if (_input && _moving) {
            _x = _x > 1900.0f ? 10.0f : _x + 7.0f;
            _input->PointerMoved(1, {_x, 540.0f});
        }
        _engine.Step(0.02);
    }

    int Objects() const { return _objects; }

private:
    void Build(Engine::Scene& scene) {
        RectTransform& root = UIObjects::Create(scene, "Canvas");
        root.GetGameObject().AddComponent<Canvas>();
        root.GetGameObject().AddComponent<GraphicRaycaster>();
        _objects = 1;
        for (int panel = 0; panel < _panels; ++panel) {
            RectTransform& list = UIObjects::Create("Panel", root);
            list.SetAnchorMin({0, 0});
            list.SetAnchorMax({0, 0});
            list.SetPivot({0, 0});
            list.SetSizeDelta({90, 1000});
            list.SetAnchoredPosition({static_cast<float>(panel % 20) * 95.0f, 40.0f});
            list.GetGameObject().AddComponent<RectMask2D>();
            list.GetGameObject().AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
            ++_objects;
            for (int row = 0; row < 99; ++row) {
                RectTransform& item = UIObjects::Create("Row", list);
                item.SetSizeDelta({90, 20});
                item.GetGameObject().AddComponent<Image>();
                item.GetGameObject().AddComponent<Button>();
                ++_objects;
            }
        }
        Engine::GameObject& events = scene.CreateGameObject("EventSystem");
        events.AddComponent<EventSystem>();
        _input = events.AddComponent<UIInputModule>();
    }

    static Engine::EngineOptions Options(Engine::SteppedClock& clock) {
        Engine::EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    Engine::SteppedClock _clock;
    Engine::Engine _engine;
    UIInputModule* _input = nullptr;
    float _x = 10.0f;
    int _objects = 0;
    int _panels;
    bool _moving;
    bool _placed = false;
};

void BM_FrameWithUiTreeOf2000ObjectsAndPointerRaycast(benchmark::State& state) {
    UiProgram program(true);
    for (auto _ : state) program.Frame();
    state.counters["objects"] = program.Objects();
}
BENCHMARK(BM_FrameWithUiTreeOf2000ObjectsAndPointerRaycast)->Unit(benchmark::kMicrosecond);

// Trees of 200, 2,000 and 20,000 objects (2, 20 and 200 panels), the pointer still or
// moving: still, a frame costs the same whatever the tree's size.
void BM_FrameWithUiTree(benchmark::State& state) {
    UiProgram program(true, static_cast<int>(state.range(0)), state.range(1) != 0);
    program.Frame();  // the still pointer's first cast, outside the measure
    for (auto _ : state) program.Frame();
    state.counters["objects"] = program.Objects();
}
BENCHMARK(BM_FrameWithUiTree)
    ->ArgNames({"panels", "moving"})
    ->ArgsProduct({{2, 20, 200}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The baseline: the same engine and frame with no UI.
void BM_FrameWithoutUi(benchmark::State& state) {
    UiProgram program(false);
    for (auto _ : state) program.Frame();
}
BENCHMARK(BM_FrameWithoutUi)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform::Ui
