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
// 20 panels (a clipped list each) of 99 rows, every row an image with a button: 2,000
// objects with their canvas and panels; a pointer that moves every frame over them.
class UiProgram {
public:
    explicit UiProgram(bool withUi) : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Ui.scene", [this, withUi](Engine::Scene& scene) {
            if (withUi) Build(scene);
        });
        _engine.Scenes().LoadScene("Bench/Ui.scene");
        UIRuntime::Current().SetScreenSize({1920, 1080});
        _engine.Step(0.02);  // Start calls and the first layout pass, outside the measure
        _engine.Step(0.02);
    }

    void Frame() {
        if (_input) {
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
        for (int panel = 0; panel < 20; ++panel) {
            RectTransform& list = UIObjects::Create("Panel", root);
            list.SetAnchorMin({0, 0});
            list.SetAnchorMax({0, 0});
            list.SetPivot({0, 0});
            list.SetSizeDelta({90, 1000});
            list.SetAnchoredPosition({static_cast<float>(panel) * 95.0f, 40.0f});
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
};

void BM_FrameWithUiTreeOf2000ObjectsAndPointerRaycast(benchmark::State& state) {
    UiProgram program(true);
    for (auto _ : state) program.Frame();
    state.counters["objects"] = program.Objects();
}
BENCHMARK(BM_FrameWithUiTreeOf2000ObjectsAndPointerRaycast)->Unit(benchmark::kMicrosecond);

// The baseline: the same engine and frame with no UI.
void BM_FrameWithoutUi(benchmark::State& state) {
    UiProgram program(false);
    for (auto _ : state) program.Frame();
}
BENCHMARK(BM_FrameWithoutUi)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Platform::Ui
