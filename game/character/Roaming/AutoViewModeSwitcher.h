#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Ease.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"
#include "game/tower/api/IPlayerTowerBase.h"
#include "game/tower/api/ITowerController.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::World {
class ICharacterCameraController;
}

namespace Game::Character {

// Switches the play mode by itself and walks the local character out of its tower base:
// roaming begins when the tower camera reaches the bottom of the tower, and when roaming
// begins (or the game becomes ready in roaming) with the character inside the base, the
// doors open and the character walks out, teleported outside when the walk takes too long.
// inputs: the game state, the view-mode setting, the tower camera's bottom, the local
//         character's spawns;
// state:  whether switching is possible (GameReady), the time of the last switch, the
//         walk under way (one at a time: a newer update cancels it first);
// output: the view mode, the doors, LeavingBase and LeftBase.
class AutoViewModeSwitcher final : public Game::Startup::SubscriberComponentWithSettings {
public:
    enum class AutoSwitchError { None = 0, InCooldown = 1, Disabled = 2, SettingsError = 3 };

    // One door leaf of the base and how it turns open and shut.
    struct DoorAnimation {
        Platform::Engine::Transform* Door = nullptr;
        // Local Euler angles (degrees) of the open door.
        Platform::Engine::Vector3 OpenRotation;
        float OpenDuration = 0.5f;
        float CloseDuration = 0.5f;
        Platform::Tween::Ease OpenEase = Platform::Tween::Ease::OutQuad;
        Platform::Tween::Ease CloseEase = Platform::Tween::Ease::InQuad;
    };

    // The walk out gives up and teleports after this long: a walk from the tower to the
    // door takes two to three seconds, so a longer one is stuck.
    static constexpr double LeaveBaseTimeoutThresold = 5.0;

    // Game time between two automatic switches.
    float autoSwitchCooldownInSeconds = 1.0f;
    // How long the walk out waits for the character and its camera to be ready before it
    // gives up (logged): both are ready within frames of the spawn, so a longer wait means
    // they never will be, and the publication that awaits the walk must not hang on it.
    float characterReadyTimeoutInSeconds = 10.0f;
    std::vector<DoorAnimation> doorAnimations;

    void SetDoorsOpen(bool isOpen);
    Platform::Async::Task<AutoSwitchError> AutoSwitchModeAsync(
        Game::Startup::GameViewMode targetMode, Platform::Async::CancellationToken cancellationToken = {});
    Platform::Async::Task<void> UpdateBaseAndCharacterPositionAsync(
        Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<void> LeaveBaseAsync(Platform::Async::CancellationToken cancellationToken);
    // Single player has no network object: its base is always the local one.
    bool IsLocalTowerBase() const { return true; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;

private:
    Platform::Async::Task<void> OnGameStateChanged(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args);
    Platform::Async::Task<void> OnReachedTowerBottom();
    Platform::Async::CancellationToken RenewBaseUpdate();
    // Waits until the condition holds; false (logged with what was awaited) when the
    // limit passed first.
    Platform::Async::Task<bool> WaitReady(std::function<bool()> condition, const char* what,
                                          Platform::Async::CancellationToken cancellationToken);
    bool IsCharacterActive() const;
    Game::World::ICharacterCameraController* CameraController() const;

    std::shared_ptr<Game::Tower::ITowerController> _towerController;
    std::shared_ptr<IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _stateSubscriber;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<Game::World::PlayerLeavingBaseEventArgs>> _leavingBasePublisher;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawnSubscriber;
    std::shared_ptr<Game::Tower::IWorldCamera> _worldCamera;
    Game::Tower::IPlayerTowerBase* _towerBase = nullptr;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _character;
    std::optional<Platform::Async::CancellationTokenSource> _baseUpdate;
    bool _canAutoSwitch = false;
    double _lastAutoSwitchTime = 0.0;
};

}  // namespace Game::Character
