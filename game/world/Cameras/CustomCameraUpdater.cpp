/*
 * Runs a pre-update event, the brain's manual update and a post-update event as one bracket, in a
 * single chosen engine step. Separately, it sets the brain's update method from the view mode when
 * the game becomes ready and whenever that mode changes. The two meet in RunBracket, which drives
 * the brain only while its method is ManualUpdate.
 */
#include "game/world/Cameras/CustomCameraUpdater.h"

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"

namespace Game::World {

using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameSettingChangedEventArgs;

void CustomCameraUpdater::OnConstruct() {
    _settings = Resolver().Resolve<Game::Startup::IGameSettings>();
    _brain = Resolver().Resolve<Platform::Camera::CameraBrain>();
    _events = Resolver().Resolve<CameraUpdateEvents>();
}

std::vector<Platform::Bus::Subscription> CustomCameraUpdater::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> message, Platform::Async::CancellationToken) {
            // Other load states leave the brain's method alone.
            if (message && message->GameState() == Game::Startup::GameState::GameReady) ChooseBrainMethod();
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs> message, Platform::Async::CancellationToken) {
            if (message && message->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) ChooseBrainMethod();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

// All three engine steps call the bracket, and manualUpdateMethod lets one through. With
// LatePerFrame, the calls from Update and FixedUpdate return at the first test and only LateUpdate
// raises the events.
void CustomCameraUpdater::Update() { RunBracket(ManualUpdateType::PerFrame); }
void CustomCameraUpdater::FixedUpdate() { RunBracket(ManualUpdateType::FixedStep); }
void CustomCameraUpdater::LateUpdate() { RunBracket(ManualUpdateType::LatePerFrame); }

void CustomCameraUpdater::RunBracket(ManualUpdateType step) {
    // Until initialisation is done and the events are resolved, neither event is raised and the
    // brain is not driven.
    if (step != manualUpdateMethod || !Initialized() || !_events) return;
    // Raised before the brain moves, so what its handlers change is in place for this update.
    _events->OnPreUpdate.Raise();
    // With another method the brain updates in its own step, and the bracket holds nothing.
    if (_brain && _brain->GetUpdateMethod() == Platform::Camera::BrainUpdateMethod::ManualUpdate) {
        _brain->ManualUpdate();
    }
    // Raised whether or not the brain was driven here, so each pre-update has its matching
    // post-update.
    _events->OnPostUpdate.Raise();
}

void CustomCameraUpdater::ChooseBrainMethod() {
    if (!_brain) return;
    // Tower takes one configured method and every other mode the roaming one. Unless the chosen
    // value is ManualUpdate, RunBracket leaves the brain to update itself.
    _brain->SetUpdateMethod(_settings->GameViewMode() == Game::Startup::GameViewMode::Tower ? towerModeUpdateMethod
                                                                                            : roamingModeUpdateMethod);
}

}  // namespace Game::World
