// One frame of the game as a player sees it most: the standing HUD and an open message box
// on the full-HD canvas, over a city of 30,000 instanced boxes. Drawn through the window on
// Mesa's software renderer, beside the same frame headless (the engine's step alone, as the
// server runs it). Nothing is injected: the frame is about drawing, not about the game's
// services. The ready game's frame is the game's whole UI scene once it is ready (the
// loading screen faded, every other window hidden behind the HUD), beside the same HUD and
// message box with nothing behind them.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/WindowedLoop.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIInputModule.h"
#include "Platform/Ui/UIObjects.h"
#include "app/Scenes/UIScene.h"
#include "game/hud/Display/HudContent.h"
#include "game/ui/api/Dialogs/DialogContent.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/ui/api/PopupContent.h"
#include "platform/render/demo/DemoScenes.h"
#include "platform/render/tests/RenderFixture.h"
#include "tests/display/ReadyGameUi.h"

namespace {

using Platform::Render::Demo::DemoProgram;

constexpr int Columns = 150;
constexpr int Rows = 200;
// Long enough for the window animation to end, so every timed frame is the same still frame.
constexpr int SettleFrames = 120;
constexpr double FrameSeconds = 0.02;

// What the scene's builder leaves for the benchmark to open once the engine runs.
struct GameFrame {
    // The popups' window animation tweens; made on the engine's frame loop as the game
    // program makes it, and gone after the engine, as there.
    std::unique_ptr<Platform::Tween::TweenManager> tweens;
    Game::UI::UIDialog* dialog = nullptr;
    std::optional<Platform::Async::Task<Game::UI::UIDialogResult>> showing;
    // The game's whole UI scene in place of the HUD alone.
    const App::GameContent* readyGame = nullptr;
    // Without the city the frame is the UI's alone.
    bool city = true;
};

// The UI canvas as the game's UI scene makes it: laid out for 1920 x 1080, scaled to the
// window, with the event system that drives its buttons.
Platform::Ui::RectTransform& BuildGameCanvas(Platform::Engine::Scene& scene) {
    Platform::Ui::RectTransform& canvasRect = Platform::Ui::UIObjects::Create(scene, "Canvas");
    Platform::Engine::GameObject& canvasObject = canvasRect.GetGameObject();
    canvasObject.SetLayer(App::UILayer);
    canvasObject.AddComponent<Platform::Ui::Canvas>();
    auto* scaler = canvasObject.AddComponent<Platform::Ui::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::Ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920.0f, 1080.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject.AddComponent<Platform::Ui::GraphicRaycaster>();
    Platform::Engine::GameObject& events = scene.CreateGameObject("EventSystem");
    events.AddComponent<Platform::Ui::EventSystem>();
    events.AddComponent<Platform::Ui::UIInputModule>();
    return canvasRect;
}

void BuildGameFrame(Platform::Engine::Scene& scene, GameFrame& frame) {
    if (!Platform::Tween::TweenManager::TryCurrent()) frame.tweens = std::make_unique<Platform::Tween::TweenManager>();
    Platform::Render::Demo::BuildCity(scene, frame.city ? Columns : 0, frame.city ? Rows : 0);
    Platform::Ui::RectTransform* dialogs = nullptr;
    if (frame.readyGame) {
        Tests::Display::ReadyGameUi::Build(scene, *frame.readyGame);
        Platform::Engine::GameObject& events = scene.CreateGameObject("EventSystem");
        events.AddComponent<Platform::Ui::EventSystem>();
        events.AddComponent<Platform::Ui::UIInputModule>();
        for (Platform::Engine::GameObject* root : scene.GetRootGameObjects()) {
            if (Platform::Engine::Transform* found = root->GetTransform().Find("Dialogs"))
                dialogs = found->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
        }
        if (!dialogs) return;
    } else {
        Platform::Ui::RectTransform& canvas = BuildGameCanvas(scene);
        Game::Hud::HudContent::BuildHud(canvas);
        Game::Hud::HudContent::BuildMobileHud(canvas);
        dialogs = &Platform::Ui::UIObjects::Create("Dialogs", canvas);
    }
    frame.dialog = &Game::UI::DialogContent::BuildDialog(*dialogs, Game::UI::PopupContent::WindowAnimation(),
                                                         Game::UI::DialogContent::YesButtonLook(),
                                                         Game::UI::DialogContent::NoButtonLook());
}

// The program with the frame built, its message box opened and its animation over; the
// reason when the box did not open.
class GameFrameProgram {
public:
    // With content: the ready game's whole UI scene.
    explicit GameFrameProgram(const App::GameContent* readyGame = nullptr, bool city = true)
        : _frame(Frame(readyGame, city)),
          _program([this](Platform::Engine::Scene& scene) { BuildGameFrame(scene, _frame); }) {
        if (!_frame.dialog) {
            _error = "the message box was not built";
            return;
        }
        if (readyGame && !Tests::Display::ReadyGameUi::HideLoadingScreen(_program.Get().Scenes())) {
            _error = "the game's UI has no loading screen";
            return;
        }
        Game::UI::UIDialogOptions options;
        options.title = "Leave the game?";
        options.content = "Your tower is saved. You can come back at any time and carry on.";
        options.closeButton = true;
        options.yesButton = Game::UI::DialogButtonContent("Yes");
        options.noButton = Game::UI::DialogButtonContent("No");
        _frame.showing.emplace(_frame.dialog->ShowAsync(std::move(options)));
        for (int i = 0; i < SettleFrames; ++i) _program.Get().Step(FrameSeconds);
        const auto* popup = _frame.dialog->popup.Get();
        if (!popup || !popup->IsVisible() || popup->IsAnimating()) _error = "the message box is not on screen";
    }
    ~GameFrameProgram() {
        // Answers the pending showing before the scene goes.
        if (_frame.dialog && _frame.dialog->IsShowing()) _frame.dialog->Abort(true);
    }

    DemoProgram& Program() { return _program; }
    const std::string& Error() const { return _error; }

private:
    static GameFrame Frame(const App::GameContent* readyGame, bool city) {
        GameFrame frame;
        frame.readyGame = readyGame;
        frame.city = city;
        return frame;
    }

    GameFrame _frame;
    std::string _error;
    DemoProgram _program;
};

// The whole windowed frame of a program: SDL's events, the engine's frame, the world and
// the UI drawn, the swap.
void RunWindowedFrames(benchmark::State& state, GameFrameProgram& game) {
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    auto opened = Platform::Render::WindowedLoop::Open(&game.Program().Input(), Platform::Render::Demo::LoopOptions());
    if (!opened.loop) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!opened.loop->Frame(game.Program().Get())) {
            state.SkipWithError("the application quit");
            break;
        }
    }
    const auto& drawn = opened.loop->GetRenderer().LastFrame();
    state.counters["world draw calls"] = drawn.worldDrawCalls;
    state.counters["ui draw calls"] = drawn.uiDrawCalls;
    state.counters["ui graphics"] = drawn.uiGraphics;
}

bool RequireDisplay(benchmark::State& state) {
    const auto& display = Platform::Render::Testing::VirtualDisplay::Require();
    if (!display.Ok()) state.SkipWithError(("no display to draw on: " + display.Error()).c_str());
    return display.Ok();
}

// The HUD and the message box with nothing behind them; over the city (city:1) or over
// the camera's background alone.
void BM_GameWindowedFrame(benchmark::State& state) {
    if (!RequireDisplay(state)) return;
    GameFrameProgram game(nullptr, state.range(0) != 0);
    RunWindowedFrames(state, game);
}
// CPU of the whole process: the software renderer draws on threads of its own.
BENCHMARK(BM_GameWindowedFrame)
    ->ArgName("city")
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The ready game's whole UI scene with the same message box open.
void BM_ReadyGameWindowedFrame(benchmark::State& state) {
    if (!RequireDisplay(state)) return;
    std::string error;
    const auto content = Tests::Display::ReadyGameUi::Content(error);
    if (!content) {
        state.SkipWithError(("the content could not be read: " + error).c_str());
        return;
    }
    GameFrameProgram game(content.get(), state.range(0) != 0);
    RunWindowedFrames(state, game);
}
BENCHMARK(BM_ReadyGameWindowedFrame)
    ->ArgName("city")
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The same frame headless: the engine's step with no renderer. In microseconds: the boxes
// have no behaviour to update and nothing in the still frame needs laying out again.
void BM_GameHeadlessFrame(benchmark::State& state) {
    GameFrameProgram game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    for (auto _ : state) game.Program().Get().Step(FrameSeconds);
}
BENCHMARK(BM_GameHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
