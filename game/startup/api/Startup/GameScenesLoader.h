#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "game/startup/api/Startup/BaseLifetimeScope.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/startup/api/Startup/IProgressWithText.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Startup {

// Runs the start-up from the first scene: loads the additive scenes of the configured
// social mode, builds the root scope, then injects the scene objects that ask for it.
// Any exception on the way (a missing field included) is logged and the application quits
// with StartUpFailedExitCode, so a service manager sees a failed start, not a clean stop.
class GameScenesLoader : public Platform::Engine::Component {
public:
    static constexpr int StartUpFailedExitCode = 1;

    BaseLifetimeScope* parentContainer = nullptr;
    std::shared_ptr<Game::UI::LocalizationDatabase> localizationDatabase;
    Platform::Engine::GameObject* loadingScenesSceneObject = nullptr;
    std::shared_ptr<Game::Startup::GameScenesConfig> GameScenesConfig;
    int waitFramesBetweenLoadingScenes = 1;
    int waitFramesBeforeSceneActivation = 1;

    // Completes when the start-up sequence has ended, successfully or not.
    bool IsStartUpFinished() const { return _finished; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Async::Task<void> StartGameAsync();
    Platform::Async::Task<void> LoadScenesAsync();
    void AutoInjectDependencies();

    IProgressWithText<float>* _progressDisplay = nullptr;
    bool _finished = false;
};

}  // namespace Game::Startup
