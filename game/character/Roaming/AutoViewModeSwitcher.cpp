/*
 * Reacts to three triggers: the tower camera at the bottom, a game state and a changed view mode.
 * The first only asks for the roaming setting, under a cooldown. The other two start the walk out
 * of the base, each after renewing the one cancellation source they share, so a newer update ends
 * an older one. The walk uses the character remembered from the spawn events and runs in steps:
 * wait for character and camera, navigate, teleport if late, then publish LeftBase.
 */
#include "game/character/Roaming/AutoViewModeSwitcher.h"

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Tween/TweenManager.h"
#include "game/startup/api/GameLoad/GameState.h"
#include "game/world/api/Cameras/ICharacterCameraController.h"

namespace Game::Character {

using Game::Startup::GameViewMode;
using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventArgsExtensions;
using Game::World::PlayerInBaseState;
using Game::World::PlayerLeavingBaseEventArgs;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

void AutoViewModeSwitcher::OnConstruct() {
    SubscriberComponentWithSettings::OnConstruct();
    // The tower controller and the world camera are optional and tested for null at each use. The
    // subscribers and the publisher resolved below are used without a test.
    _towerController = Resolver().TryResolve<Game::Tower::ITowerController>();
    _roamingPlayer = Resolver().Resolve<IRoamingPlayer>();
    _worldCamera = Resolver().TryResolve<Game::Tower::IWorldCamera>();
    _stateSubscriber =
        Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _leavingBasePublisher = Resolver().Resolve<Platform::Bus::IAsyncPublisher<PlayerLeavingBaseEventArgs>>();
    _spawnSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>();
    _towerBase = GetComponent<Game::Tower::IPlayerTowerBase>();
}

std::vector<Platform::Bus::Subscription> AutoViewModeSwitcher::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions = SubscriberComponentWithSettings::SubscribeToEvents();
    subscriptions.push_back(SubscribeAsync(
        *_stateSubscriber, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                                  CancellationToken) { return OnGameStateChanged(std::move(args)); }));
    subscriptions.push_back(_spawnSubscriber->Subscribe([this](const EntitySpawnEventArgs& args) {
        if (!args.IsLocalPlayer() || !EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
        // A despawned character is forgotten, so no later step touches it.
        if (args.SpawnEventType() == Game::World::EntitySpawnEventType::Spawned) {
            _character = args.SceneObject();
            if (IsLocalTowerBase()) SetDoorsOpen(true);
        } else if (!args.SceneObject() || _character.Refers(args.SceneObject())) {
            // A despawn that names another object leaves the remembered character alone, for
            // example a late despawn of the old character after its successor has spawned. One
            // that names no object clears it.
            _character.Reset();
        }
    }));
    if (_towerController) {
        // The callback cannot await, so the switch runs detached; OnReachedTowerBottom therefore
        // catches its own errors.
        subscriptions.push_back(
            _towerController->OnReachedMinHeight([this] { Platform::Async::Forget(OnReachedTowerBottom()); }));
    }
    return subscriptions;
}

void AutoViewModeSwitcher::SetDoorsOpen(bool isOpen) {
    Platform::Tween::TweenManager* tweens = Platform::Tween::TweenManager::TryCurrent();
    for (const DoorAnimation& animation : doorAnimations) {
        Platform::Engine::Transform* door = animation.Door;
        if (!door) continue;
        // Shut is the identity local rotation, not the rotation the leaf had before it opened, so
        // a door has to be set up with identity as its closed pose.
        const Platform::Engine::Quaternion target = isOpen ? Platform::Engine::Quaternion::Euler(animation.OpenRotation)
                                                           : Platform::Engine::Quaternion::Identity();
        const float duration = isOpen ? animation.OpenDuration : animation.CloseDuration;
        // Without a tween manager the leaf jumps straight to its target, so the doors still end in
        // the right state.
        if (!tweens) {
            door->SetLocalRotation(target);
            continue;
        }
        // The tween runs on after this call and may outlive the door, so it holds a handle it can
        // test at each step instead of the raw pointer. Once the leaf is gone, the getter gives
        // identity and the setter does nothing.
        const Platform::Engine::ObjectHandle<Platform::Engine::GameObject> leaf = &door->GetGameObject();
        auto tween = tweens->To<Platform::Engine::Quaternion>(
            [leaf] {
                return leaf ? leaf.Get()->GetTransform().GetLocalRotation() : Platform::Engine::Quaternion::Identity();
            },
            [leaf](Platform::Engine::Quaternion value) {
                if (leaf) leaf.Get()->GetTransform().SetLocalRotation(value);
            },
            target, duration);
        tween->SetEase(isOpen ? animation.OpenEase : animation.CloseEase);
    }
}

Task<AutoViewModeSwitcher::AutoSwitchError> AutoViewModeSwitcher::AutoSwitchModeAsync(
    GameViewMode targetMode, CancellationToken cancellationToken) {
    if (!_canAutoSwitch) co_return AutoSwitchError::Disabled;
    const double now = Platform::Engine::Time::GameTimeAsDouble();
    // With a cooldown of 1 s and the last switch at 20.0 s, a call at 20.6 s is refused and one at
    // 21.0 s passes. A call refused here does not renew the time, so repeated calls cannot prolong
    // the cooldown. The time starts at 0, so the first second of game time counts as cooldown too.
    if (now - _lastAutoSwitchTime < static_cast<double>(autoSwitchCooldownInSeconds)) {
        co_return AutoSwitchError::InCooldown;
    }
    // Renewed before the setting is tried, so a refused switch waits out the cooldown too.
    _lastAutoSwitchTime = now;
    Task<bool> setting = GameSettings()->SetGameViewModeAsync(targetMode, cancellationToken);
    const bool changed = co_await setting;
    co_return changed ? AutoSwitchError::None : AutoSwitchError::SettingsError;
}

Task<void> AutoViewModeSwitcher::OnReachedTowerBottom() {
    const bool local = IsLocalTowerBase();
    Platform::Log::Debug::Log(fmt::format("TWR: Reached tower bottom IsLocalTower {}", local ? "True" : "False"));
    if (!local) co_return;
    try {
        // The result is dropped: a refused switch is not tried again until the camera next reports
        // the bottom. Cancellation ends quietly, other errors are logged.
        Task<AutoSwitchError> switching = AutoSwitchModeAsync(GameViewMode::Roaming);
        co_await switching;
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

CancellationToken AutoViewModeSwitcher::RenewBaseUpdate() {
    // Cancelled before it is replaced: emplace destroys the old source, and an earlier walk still
    // holding its token would otherwise run on beside the new one.
    if (_baseUpdate) _baseUpdate->Cancel();
    _baseUpdate.emplace();
    return _baseUpdate->Token();
}

Task<void> AutoViewModeSwitcher::OnGameStateChanged(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
    if (!IsLocalTowerBase()) co_return;
    // Set at each state, so automatic switches are refused as Disabled from the moment the game
    // leaves GameReady until it returns.
    _canAutoSwitch = args->GameState() == Game::Startup::GameState::GameReady;
    if (!_canAutoSwitch) co_return;
    const CancellationToken token = RenewBaseUpdate();
    Task<void> update = UpdateBaseAndCharacterPositionAsync(token);
    co_await update;
}

Task<void> AutoViewModeSwitcher::OnGameSettingChanged(
    std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, CancellationToken) {
    if (!IsLocalTowerBase() || args->ChangedSetting() != Game::Startup::GameSetting::GameViewMode) co_return;
    // Renewed whatever the new mode is: a change to Tower cancels a walk that Roaming began, and
    // the update below then returns at once.
    const CancellationToken token = RenewBaseUpdate();
    Task<void> update = UpdateBaseAndCharacterPositionAsync(token);
    co_await update;
    // The mode is read after the update, which may have lasted as long as a whole walk, so the
    // focus follows the mode that holds now.
    if (GameSettings()->GameViewMode() == GameViewMode::Tower && _towerController) _towerController->FocusOnBottom();
}

Task<void> AutoViewModeSwitcher::UpdateBaseAndCharacterPositionAsync(CancellationToken cancellationToken) {
    if (GameSettings()->GameViewMode() != GameViewMode::Roaming) co_return;
    // In roaming the doors open wherever the character stands; only the walk needs it inside the
    // base.
    SetDoorsOpen(true);
    if (!_towerBase || !_towerBase->IsInInteriorSensor()) co_return;
    Task<void> leaving = LeaveBaseAsync(cancellationToken);
    co_await leaving;
}

bool AutoViewModeSwitcher::IsCharacterActive() const {
    const Platform::Engine::GameObject* character = _character.Get();
    return character && character->IsActiveInHierarchy();
}

Game::World::ICharacterCameraController* AutoViewModeSwitcher::CameraController() const {
    Platform::Engine::Camera* camera = _worldCamera ? _worldCamera->Camera() : nullptr;
    if (!camera) return nullptr;
    // Searched anew at each call, so a controller that appears while WaitReady is polling is
    // found.
    return camera->GetComponentInChildren<Game::World::ICharacterCameraController>(true);
}

Task<bool> AutoViewModeSwitcher::WaitReady(std::function<bool()> condition, const char* what,
                                           CancellationToken cancellationToken) {
    const double deadline = Platform::Engine::Time::GameTimeAsDouble() + characterReadyTimeoutInSeconds;
    // The wait ends on either outcome, so the condition is tested once more after it: one that
    // comes true in the very frame of the deadline still counts as ready. The condition runs many
    // times and must have no side effects.
    std::function<bool()> readyOrLate = [condition, deadline] {
        return condition() || Platform::Engine::Time::GameTimeAsDouble() >= deadline;
    };
    co_await Platform::Async::WaitUntil(readyOrLate, Platform::Async::PlayerLoopTiming::Update, cancellationToken);
    if (condition()) co_return true;
    Platform::Log::Debug::LogWarning(fmt::format("Leaving the tower base stopped: {} was not ready within {} s", what,
                                                 characterReadyTimeoutInSeconds));
    co_return false;
}

// Inputs: the token of this base update. State: the walk's own token, cancelled when the
// time-out ends it. Output: the character outside, LeavingBase and then LeftBase.
Task<void> AutoViewModeSwitcher::LeaveBaseAsync(CancellationToken cancellationToken) {
    SetDoorsOpen(true);
    // Goes out before the character is known to be ready. If a wait below gives up or the update
    // is cancelled, no LeftBase follows.
    Task<void> leaving = _leavingBasePublisher->PublishAsync(PlayerLeavingBaseEventArgs(PlayerInBaseState::LeavingBase),
                                                             cancellationToken);
    co_await leaving;
    Task<bool> active = WaitReady([this] { return IsCharacterActive(); }, "the character", cancellationToken);
    if (!co_await active) co_return;
    if (cancellationToken.IsCancellationRequested()) co_return;
    Task<bool> camera = WaitReady(
        [this] {
            const Game::World::ICharacterCameraController* controller = CameraController();
            // No controller counts as ready, so a scene without a character camera does not use up
            // the time limit.
            return !controller || controller->IsInitialized();
        },
        "the character camera", cancellationToken);
    if (!co_await camera) co_return;
    if (cancellationToken.IsCancellationRequested()) co_return;
    // The camera wait can last seconds, in which the character may have despawned or been
    // deactivated, so it is checked again before the walk.
    Task<bool> activeAgain = WaitReady([this] { return IsCharacterActive(); }, "the character", cancellationToken);
    if (!co_await activeAgain) co_return;
    if (cancellationToken.IsCancellationRequested()) co_return;

    const Platform::Engine::Vector3 outside = _towerBase->GetOutsideTowerPose().first;
    // Linked, so a cancelled update also ends the walk, while the time-out can cancel the walk
    // alone and leave the outer token usable for publishing LeftBase.
    Platform::Async::CancellationTokenSource walkSource =
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken});
    // Not awaited yet: the loop below watches it against the deadline. The base must exist here,
    // which UpdateBaseAndCharacterPositionAsync has checked.
    Task<bool> walk = _roamingPlayer->NavigateTowardsAsync(outside, walkSource.Token());
    const double deadline = Platform::Engine::Time::GameTimeAsDouble() + LeaveBaseTimeoutThresold;
    bool timedOut = false;
    std::function<bool()> walkedOrLate = [&walk, &timedOut, deadline] {
        // Completion is tested first. For a walk begun at 50 s the deadline is 55 s: one that is
        // finished when polled at 55 s is no time-out, one still under way is.
        if (walk.IsCompleted()) return true;
        timedOut = Platform::Engine::Time::GameTimeAsDouble() >= deadline;
        return timedOut;
    };
    co_await Platform::Async::WaitUntil(walkedOrLate, Platform::Async::PlayerLoopTiming::Update, cancellationToken);
    if (timedOut) {
        // The walk is ended before the teleport, so that the player steers again.
        walkSource.Cancel();
        // Awaited after the cancel so that the navigation has ended before the character is moved;
        // its cancellation is expected here.
        try {
            co_await walk;
        } catch (const Platform::Async::OperationCanceledException&) {}
        _roamingPlayer->TeleportTo(outside, false);
    } else {
        try {
            co_await walk;
        } catch (const Platform::Async::OperationCanceledException&) {}
    }
    // Both branches swallow the walk's cancellation, so the update's own token decides: if it was
    // cancelled, LeftBase is not published. A walk cancelled for another reason still goes on to
    // publish it.
    cancellationToken.ThrowIfCancellationRequested();
    Task<void> left =
        _leavingBasePublisher->PublishAsync(PlayerLeavingBaseEventArgs(PlayerInBaseState::LeftBase), cancellationToken);
    co_await left;
}

}  // namespace Game::Character
