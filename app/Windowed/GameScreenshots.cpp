#include "app/Windowed/GameScreenshots.h"

#include <fmt/format.h>

#include "Platform/Camera/CameraBrain.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Window.h"
#include "Platform/Render/WindowedLoop.h"
#include "Platform/Ui/CanvasGroup.h"
#include "app/ClientLaunchOptions.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "game/loading/GameLoadingScreen.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace App {

namespace {

// The game state is GameReady, no loading screen covers any of it any more (its fade out
// takes a second after the state changes) and the view has settled: the world's camera
// blends from the roaming view the settings start in to the view the load chose.
bool ShowsTheReadyGame(Platform::Engine::Engine& engine) {
    const auto* scope = engine.Scenes().FindObjectOfType<RuntimeMainLifetimeScope>();
    if (!scope || !scope->IsBuilt()) return false;
    const auto states = scope->Container()->TryResolve<Game::Startup::IStateContainer>();
    if (!states || states->GameState() != Game::Startup::GameState::GameReady) return false;
    for (const Platform::Camera::CameraBrain* brain :
         engine.Scenes().FindObjectsOfType<Platform::Camera::CameraBrain>()) {
        if (brain->IsBlending()) return false;
    }
    const auto* screen = engine.Scenes().FindObjectOfType<Game::Loading::GameLoadingScreen>();
    if (!screen) return true;
    const Platform::Ui::CanvasGroup* cover = screen->blockingUI.Get();
    return !cover || cover->GetAlpha() <= 0.0f;
}

// The frame has been shown already, and a swapped back buffer holds nothing defined: the
// same state is drawn again to be read.
bool Write(Platform::Render::WindowedLoop& loop, const std::filesystem::path& file) {
    const int width = loop.GetWindow().DrawableWidth();
    const int height = loop.GetWindow().DrawableHeight();
    loop.GetRenderer().DrawFrame(width, height, Platform::Engine::Time::UnscaledTimeAsDouble());
    const std::string error = Platform::Render::Renderer::WriteScreenshot(file, width, height);
    if (error.empty()) Platform::Log::Debug::Log(fmt::format("Screenshot written to {}", file.string()));
    else Platform::Log::Debug::LogError(error);
    return error.empty();
}

}  // namespace

GameScreenshots::GameScreenshots(const ClientLaunchOptions& options)
    : _frameShot(options.Screenshot), _frames(options.Frames), _readyShot(options.ReadyScreenshot) {}

bool GameScreenshots::AfterFrame(Platform::Engine::Engine& engine, Platform::Render::WindowedLoop& loop) {
    ++_frame;
    if (_frameShot && _frame == _frames && !Write(loop, *_frameShot)) _failed = true;
    if (_readyShot && !_readyWritten && ShowsTheReadyGame(engine)) {
        if (!Write(loop, *_readyShot)) _failed = true;
        _readyWritten = true;
    }
    const bool framesDone = _frame >= _frames;
    const bool readyDone = !_readyShot || _readyWritten;
    return !(EndsTheRun() && framesDone && readyDone);
}

}  // namespace App
