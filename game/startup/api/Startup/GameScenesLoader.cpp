/*
 * Drives the start-up as one coroutine: it shows the loading screen, brings the additive scenes
 * into line with the configured mode, builds the parent scope and hands its container to the
 * injectors in the scenes. The order is fixed, because the scope collects module scopes from
 * loaded scenes and the injectors need a container that exists. Failures inside the coroutine end
 * in one catch block that logs and quits, apart from a cancellation during shutdown, which is
 * rethrown. The progress display found in Awake is shared by the later steps.
 */
#include "game/startup/api/Startup/GameScenesLoader.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "game/logs/api/ErrorReporting.h"
#include "game/startup/api/Startup/AutoDependencyInjector.h"

namespace Game::Startup {

using Platform::Async::PlayerLoopTiming;
using Platform::Engine::Application;
using Platform::Engine::Engine;

void GameScenesLoader::Awake() {
    if (loadingScenesSceneObject) {
        // If this finds no display, the scenes still load without progress, but StartGameAsync
        // then fails before the build.
        _progressDisplay = loadingScenesSceneObject->GetComponentInChildren<IProgressWithText<float>>(true);
    }
}

void GameScenesLoader::Start() {
    if (!Application::IsPlaying()) return;
    // Nothing awaits the task, so StartGameAsync has to handle its own exceptions.
    StartGameAsync().Forget();
}

namespace {

// The fields the sequence cannot run without: a scene that lacks one fails to start instead
// of crashing the program.
void RequireFields(const BaseLifetimeScope* parentContainer, const Game::UI::LocalizationDatabase* localizationDatabase,
                   const GameScenesConfig* gameScenesConfig) {
    // Checked in this order, so only the first missing field is named.
    const char* missing = !parentContainer        ? "parentContainer"
                          : !localizationDatabase ? "localizationDatabase"
                          : !gameScenesConfig     ? "GameScenesConfig"
                                                  : nullptr;
    if (missing) throw std::runtime_error(std::string("The scenes loader has no ") + missing);
}

}  // namespace

Platform::Async::Task<void> GameScenesLoader::StartGameAsync() {
    try {
        // Inside the try, so a missing field takes the same path of logging and quitting as a
        // failed load.
        RequireFields(parentContainer, localizationDatabase.get(), GameScenesConfig.get());
        if (loadingScenesSceneObject)
            Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(*loadingScenesSceneObject, true);
        Logs::ErrorReporting::AddBreadcrumb("Starting scene load...");
        const double startedAt = Platform::Engine::Time::RealtimeSinceStartupAsDouble();

        co_await LoadScenesAsync();

        // Cut to whole milliseconds: 1.2345 seconds gives 1234.
        const auto elapsedMs =
            static_cast<long long>((Platform::Engine::Time::RealtimeSinceStartupAsDouble() - startedAt) * 1000.0);
        Logs::ErrorReporting::AddBreadcrumb("Scene load took " + std::to_string(elapsedMs) + "ms");

        // The display is required here: without it the start-up fails like any other step.
        if (!_progressDisplay) throw std::runtime_error("The scenes loading screen has no progress display");
        _progressDisplay->SetText(localizationDatabase->InitializingGame.GetValue());

        // Build throws if the scope already holds a container, so the parent scope must not have
        // built itself on waking.
        parentContainer->Build();

        Logs::ErrorReporting::AddBreadcrumb("Entering AutoInjectDependencies");
        AutoInjectDependencies();
        Logs::ErrorReporting::AddBreadcrumb("Exiting AutoInjectDependencies");

        if (loadingScenesSceneObject)
            Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(*loadingScenesSceneObject, false);
    } catch (...) {
        const auto exception = std::current_exception();
        // The engine shutting down cancels the pending frame waits: the program is ending,
        // not failing to start, so nothing is reported and no quit is asked for.
        const Platform::Async::PlayerLoop* loop = Platform::Async::PlayerLoop::Current();
        // Both conditions are needed: a cancellation while the loop is still running counts as a
        // failed start and is reported.
        if (Platform::Async::IsCancellation(exception) && loop && loop->IsShuttingDown()) throw;
        Platform::Log::Debug::LogError(
            fmt::format("Exception bootstrapping the game: {}", Platform::Log::ExceptionInfo::From(exception).Message));
        Platform::Log::Debug::LogException(exception);
        Application::Quit(StartUpFailedExitCode);
    }
    _finished = true;
}

Platform::Async::Task<void> GameScenesLoader::LoadScenesAsync() {
    auto& scenes = Engine::Current().Scenes();
    const GameSocialMode mode = GameScenesConfig->GameSocialMode;
    // The entry is a reference into the configuration and is used across the waits below, so the
    // list must not change while scenes are loading.
    for (const GameSceneDescriptor& entry : GameScenesConfig->AdditiveScenes) {
        Platform::Engine::Scene* loaded = scenes.GetSceneByPath(entry.ScenePath);
        const bool isLoaded = loaded && loaded->IsLoaded();

        // In SinglePlayer mode a Multiplayer entry is unloaded if it is present and then skipped,
        // while an entry with mode None is kept.
        if (!entry.IsUsable(mode)) {
            if (isLoaded) {
                auto unload = scenes.UnloadSceneAsync(entry.ScenePath);
                co_await unload->WaitAsync();
            }
            continue;
        }

        // An entry that is already loaded is not loaded again, but still goes through the
        // activation and the waits below.
        if (!isLoaded && Application::IsPlaying()) {
            if (_progressDisplay) _progressDisplay->SetText(entry.LoadingDisplay.GetValue());
            auto load = scenes.LoadSceneAsync(entry.ScenePath);
            while (!load->IsDone()) {
                if (_progressDisplay) _progressDisplay->Report(load->GetProgress());
                co_await Platform::Async::Yield(PlayerLoopTiming::Update);
            }
            // The loop ends without reporting the finished state, so the last progress value is
            // passed on here.
            if (_progressDisplay) _progressDisplay->Report(load->GetProgress());
        }

        if (entry.AutoActivatePostLoad) {
            for (int i = 0; i < waitFramesBeforeSceneActivation; ++i) {
                co_await Platform::Async::WaitForEndOfFrame();
            }
            // Looked up by file name rather than by path; if no scene is found, the active scene
            // stays as it was.
            if (Platform::Engine::Scene* scene = scenes.GetSceneByName(entry.GetSceneName())) {
                scenes.SetActiveScene(*scene);
            }
        }

        // Also runs after the last entry, but not for skipped ones: three usable entries at the
        // default of 1 add three waits.
        for (int i = 0; i < waitFramesBetweenLoadingScenes; ++i) {
            co_await Platform::Async::WaitForEndOfFrame();
        }
    }
}

void GameScenesLoader::AutoInjectDependencies() {
    auto injectors = Engine::Current().Scenes().FindObjectsOfType<AutoDependencyInjector>(false);
    for (AutoDependencyInjector* injector : injectors) injector->InjectDependencies(parentContainer->Container());
}

}  // namespace Game::Startup
