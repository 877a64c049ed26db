#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/RenderFixture.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Light.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshFilter.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/SteppedClock.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/WindowedLoop.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Render {
namespace {

constexpr int Width = 1024;
constexpr int Height = 576;
// A city of tower blocks: 150 x 200 boxes of one mesh, in two materials.
constexpr int Columns = 150;
constexpr int Rows = 200;

std::string Font(const char* name) { return std::string(KORVO_FONT_DIR) + "/" + name; }

// One engine on a stepped clock with a world of 30,000 boxes under a light, and an
// overlay canvas with a dialog (a shaded panel, a title, a body text, two buttons).
class FrameProgram {
public:
    FrameProgram() : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Frame.scene", [](Engine::Scene& scene) { Build(scene); });
        _engine.Scenes().LoadScene("Bench/Frame.scene");
        Engine::Screen::SetResolution(Width, Height);
        auto& ui = Ui::UIRuntime::Current();
        ui.SetScreenSize({Width, Height});
        const auto font = Ui::Font::LoadFromFile(Font("DejaVuSans.ttf"));
        if (font.Ok()) ui.SetDefaultFont(font.Loaded);
        _engine.Step(0.02);  // Start calls and the first layout pass, outside the measure
    }

    Engine::Engine& Get() { return _engine; }
    Input::InputSystem& Input() { return _input; }

private:
    static Engine::EngineOptions Options(Engine::SteppedClock& clock) {
        Engine::EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    static Ui::RectTransform& Rect(const char* name, Ui::RectTransform& parent, Engine::Vector2 position,
                                   Engine::Vector2 size) {
        Ui::RectTransform& rect = Ui::UIObjects::Create(name, parent);
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    static void Text(Ui::RectTransform& parent, const char* text, Engine::Vector2 position, Engine::Vector2 size,
                     float fontSize) {
        auto* label = Rect("Text", parent, position, size).GetGameObject().AddComponent<Ui::Label>();
        label->SetFontSize(fontSize);
        label->SetColor(Engine::Color::Black());
        label->SetText(text);
    }

    static void Build(Engine::Scene& scene) {
        Engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera");
        cameraObject.SetTag(Engine::Camera::MainCameraTag);
        cameraObject.GetTransform().SetPosition({0.0f, 40.0f, -60.0f});
        cameraObject.GetTransform().SetRotation(Engine::Quaternion::Euler(30.0f, 0.0f, 0.0f));
        auto* camera = cameraObject.AddComponent<Engine::Camera>();
        camera->SetFarClipPlane(1000.0f);
        scene.CreateGameObject("Sun").AddComponent<Engine::Light>();

        const auto box = Engine::Mesh::CreatePrimitive(Engine::PrimitiveType::Cube);
        auto grey = std::make_shared<Engine::Material>();
        grey->color = {0.7f, 0.7f, 0.75f, 1.0f};
        auto red = std::make_shared<Engine::Material>();
        red->color = {0.8f, 0.3f, 0.2f, 1.0f};
        for (int i = 0; i < Columns * Rows; ++i) {
            Engine::GameObject& block = scene.CreateGameObject("Block");
            block.GetTransform().SetPosition(
                {static_cast<float>(i % Columns - Columns / 2) * 2.0f, 0.0f, static_cast<float>(i / Columns) * 2.0f});
            block.GetTransform().SetLocalScale({1.0f, 1.0f + static_cast<float>(i % 7), 1.0f});
            block.AddComponent<Engine::MeshFilter>()->SetSharedMesh(box);
            block.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(i % 5 == 0 ? red : grey);
        }

        Ui::RectTransform& canvasRect = Ui::UIObjects::Create(scene, "Canvas");
        canvasRect.GetGameObject().AddComponent<Ui::Canvas>();
        canvasRect.GetGameObject().AddComponent<Ui::GraphicRaycaster>();
        Engine::GameObject& events = scene.CreateGameObject("EventSystem");
        events.AddComponent<Ui::EventSystem>();
        events.AddComponent<Ui::UIInputModule>();

        Ui::RectTransform& shade = Rect("Shade", canvasRect, {0, 0}, {Width, Height});
        shade.GetGameObject().AddComponent<Ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
        Ui::RectTransform& dialog = Rect("Dialog", canvasRect, {0, 0}, {520, 300});
        dialog.GetGameObject().AddComponent<Ui::Image>()->SetColor(Engine::Color::White());
        dialog.GetGameObject().AddComponent<Ui::CanvasGroup>()->SetAlpha(0.95f);
        Text(dialog, "<b>Leave the game?</b>", {0, 110}, {480, 40}, 28.0f);
        Text(dialog, "Your tower is saved. You can come back at any time and <color=#3070FF>carry on</color>.", {0, 20},
             {480, 100}, 20.0f);
        for (int i = 0; i < 2; ++i) {
            Ui::RectTransform& button = Rect("Button", dialog, {i == 0 ? -120.0f : 120.0f, -100.0f}, {180, 56});
            auto* image = button.GetGameObject().AddComponent<Ui::Image>();
            image->SetColor(i == 0 ? Engine::Color{0.2f, 0.6f, 0.3f, 1.0f} : Engine::Color{0.7f, 0.2f, 0.2f, 1.0f});
            button.GetGameObject().AddComponent<Ui::Button>()->SetTargetGraphic(image);
            Text(button, i == 0 ? "Yes" : "No", {0, 0}, {160, 48}, 22.0f);
        }
    }

    Engine::SteppedClock _clock;
    Engine::Engine _engine;
    Input::InputSystem _input;
};

// The whole windowed frame on Mesa's software renderer: SDL's events, the engine's
// frame, the world and the UI drawn, the swap.
void BM_WindowedFrame(benchmark::State& state) {
    const auto& display = Testing::VirtualDisplay::Require();
    if (!display.Ok()) {
        state.SkipWithError(display.Error().c_str());
        return;
    }
    FrameProgram program;
    WindowedLoopOptions options;
    options.Window.Width = Width;
    options.Window.Height = Height;
    options.Window.Vsync = false;
    options.Window.Resizable = false;
    options.Window.HighDpi = false;
    options.RegularFont = Font("DejaVuSans.ttf");
    options.BoldFont = Font("DejaVuSans-Bold.ttf");
    auto opened = WindowedLoop::Open(&program.Input(), options);
    if (!opened.loop) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!opened.loop->Frame(program.Get())) {
            state.SkipWithError("the application quit");
            break;
        }
    }
    state.counters["world draw calls"] = opened.loop->GetRenderer().LastFrame().worldDrawCalls;
    state.counters["ui draw calls"] = opened.loop->GetRenderer().LastFrame().uiDrawCalls;
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond);

// The same frame headless: the engine's frame alone, as the server and the tests run it.
void BM_HeadlessFrame(benchmark::State& state) {
    FrameProgram program;
    for (auto _ : state) program.Get().Step(0.02);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Platform::Render
