/*
 * Keeps the rig-driven view's look-direction flag in step with the game's view mode. Two bus
 * subscriptions lead to Apply, which reads the current mode from the settings rather than from the
 * message, so repeated calls are harmless and the latest mode wins.
 */
#include "game/world/Cameras/CameraViewsSwitcher.h"

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/world/Cameras/CameraViewTypes.h"

namespace Game::World {

using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameSettingChangedEventArgs;

void CameraViewsSwitcher::OnConstruct() {
    _settings = Resolver().Resolve<Game::Startup::IGameSettings>();
    // Only logs: the subscriptions are still made, and Apply does nothing while the controller or
    // view is absent.
    if (!cameraController.Get() || !cameraController.Get()->GetViewType<RigDrivenCamera>()) {
        Platform::Log::Debug::LogError("CameraViewsSwitcher: no camera controller with a RigDrivenCamera view");
    }
}

std::vector<Platform::Bus::Subscription> CameraViewsSwitcher::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs>, Platform::Async::CancellationToken) {
            // Runs for every load state, with no look at the message, so the flag is set again at
            // each stage of loading.
            Apply();
            // The work is already done when the handler returns, so the publisher gets a finished
            // task.
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs> message, Platform::Async::CancellationToken) {
            // Changes to other settings are ignored.
            if (message && message->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) Apply();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void CameraViewsSwitcher::Apply() {
    auto* controller = cameraController.Get();
    auto* view = controller ? controller->GetViewType<RigDrivenCamera>() : nullptr;
    // Roaming sets the flag to true and the character's facing is used; any other mode, such as
    // Tower, sets it to false and the look follows the camera.
    if (view) view->UsePlayerLookDirection = _settings->GameViewMode() == Game::Startup::GameViewMode::Roaming;
}

}  // namespace Game::World
