/*
 * Tracks the local character and its tower base, and carries out movement on the character's
 * behalf. Spawn announcements drive the state: TakeCharacter caches the locomotion with its
 * abilities and movement types, DropCharacter clears them together. The cached ability and
 * movement pointers are raw and belong to that locomotion, so methods reach it through
 * Locomotion(), which yields null once either the character or its locomotion is gone. Walks and
 * teleports build on that check, and ability starts and stops are passed on to the bus through
 * Publish.
 */
#include "game/character/Roaming/RoamingPlayer.h"

#include <functional>
#include <utility>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/MoveTowards.h"
#include "Platform/Character/PathfindingMovement.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/character/api/CharacterReferences.h"
#include "game/input/api/InputManager.h"
#include "game/world/api/Cameras/ICameraTransitionHandler.h"
#include "game/world/api/Cameras/ThirdPersonAutoNavigationMovementType.h"

namespace Game::Character {

using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventArgsExtensions;
using Game::World::EntitySpawnEventType;
using Game::World::PlayerInBaseState;
using Game::World::PlayerLeavingBaseEventArgs;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

void RoamingPlayer::OnConstruct() {
    SubscriberComponentWithSettings::OnConstruct();
    // These two services are optional, and IsRoamingInputAllowed treats a missing one as no
    // obstacle. The bus endpoints below are used without a null check, so they go through Resolve.
    _inputManager = Resolver().TryResolve<Game::Input::InputManager>();
    _cameraTransitionHandler = Resolver().TryResolve<Game::World::ICameraTransitionHandler>();
    _spawnSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>();
    _abilityUsedPublisher = Resolver().Resolve<Platform::Bus::IPublisher<AbilityUsedEventArgs>>();
    _leavingBasePublisher = Resolver().Resolve<Platform::Bus::IAsyncPublisher<PlayerLeavingBaseEventArgs>>();
    _leavingBaseSubscriber = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<PlayerLeavingBaseEventArgs>>();
}

std::vector<Platform::Bus::Subscription> RoamingPlayer::SubscribeToEvents() {
    // Starts from the base class's list so that its own subscriptions are kept alongside the ones
    // added here.
    std::vector<Platform::Bus::Subscription> subscriptions = SubscriberComponentWithSettings::SubscribeToEvents();
    subscriptions.push_back(
        _spawnSubscriber->Subscribe([this](const EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    // Leaving the base ends whatever the character was doing; the handler completes at once.
    subscriptions.push_back(_leavingBaseSubscriber->Subscribe(
        [this](std::shared_ptr<const PlayerLeavingBaseEventArgs> args, CancellationToken) {
            Platform::Character::CharacterLocomotion* locomotion = Locomotion();
            if (args->State() == PlayerInBaseState::LeavingBase && locomotion) {
                // Works on a local copy of the list, because stopping an ability may change the
                // locomotion's active set during the loop.
                const std::vector<Platform::Character::Ability*> active = locomotion->ActiveAbilities();
                for (Platform::Character::Ability* ability : active) {
                    if (ability) locomotion->TryStopAbility(*ability, true);
                }
            }
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void RoamingPlayer::OnEntitySpawn(const EntitySpawnEventArgs& args) {
    if (!args.IsLocalPlayer()) return;
    const bool spawned = args.SpawnEventType() == EntitySpawnEventType::Spawned;
    // The tower base is handled first and returns, so its announcements never reach the character
    // branch. An object without IPlayerTowerBase is not remembered, and a despawn clears the
    // handle only if it names the base held now.
    if (EntitySpawnEventArgsExtensions::IsTowerBase(args)) {
        GameObject* base = args.SceneObject();
        if (spawned && base && base->GetComponent<Game::Tower::IPlayerTowerBase>()) _towerBase = base;
        if (!spawned && _towerBase.Refers(base)) _towerBase.Reset();
        return;
    }
    if (!EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
    if (spawned) {
        TakeCharacter(args.SceneObject());
    } else if (!args.SceneObject() || _player.Refers(args.SceneObject()) || !_player) {
        DropCharacter();
    }
}

void RoamingPlayer::TakeCharacter(GameObject* character) {
    if (!character) {
        DropCharacter();
        return;
    }
    auto* locomotion = character->GetComponent<Platform::Character::CharacterLocomotion>();
    // The same character announced again keeps the listeners it has.
    const bool sameLocomotion = locomotion && _locomotion.Refers(locomotion);
    // Clears the old listeners and pointers before anything of the new character is stored; doing
    // it later would wipe the new values. A character without locomotion also lands here, so no
    // pointers of its predecessor survive.
    if (!sameLocomotion) DropCharacter();
    _player = character;
    _attributes = character->GetComponent<ICharacterAttributes>();
    // A character without locomotion is still kept as the player: its pose can be read and
    // TeleportTo moves it through its transform, but it cannot walk.
    if (!locomotion || sameLocomotion) return;
    _locomotion = locomotion;
    _pathfinding = locomotion->GetAbility<Platform::Character::PathfindingMovement>();
    _moveTowards = locomotion->GetAbility<Platform::Character::MoveTowards>();
    _autoNavigation = locomotion->GetMovementTypeOfType<Game::World::ThirdPersonAutoNavigationMovementType>();
    _defaultMovementType = nullptr;
    // Picks the first third-person type that is not the auto-navigation one. With the list
    // auto-navigation, A, B, where A and B are third-person types, the default becomes A. Without
    // the skip, a walk's end could "restore" the very type it should leave. If none matches, the
    // default stays null and NavigateTowardsAsync refuses to walk.
    for (const auto& type : locomotion->MovementTypes()) {
        if (type.get() == _autoNavigation) continue;
        if (dynamic_cast<Platform::Character::ThirdPersonMovementType*>(type.get())) {
            _defaultMovementType = type.get();
            break;
        }
    }
    // Regular and item abilities are reported by separate events, and both end in the same
    // Publish. The connections are stored because clearing the list in DropCharacter is what ends
    // the listening.
    _abilityListeners.push_back(locomotion->OnAbilityActive(
        [this](Platform::Character::Ability& ability, bool used) { Publish(ability, used); }));
    _abilityListeners.push_back(locomotion->OnItemAbilityActive(
        [this](Platform::Character::Ability& ability, bool used) { Publish(ability, used); }));
}

void RoamingPlayer::DropCharacter() {
    _abilityListeners.clear();
    _player.Reset();
    _attributes = nullptr;
    _locomotion.Reset();
    _pathfinding = nullptr;
    _moveTowards = nullptr;
    _autoNavigation = nullptr;
    _defaultMovementType = nullptr;
}

void RoamingPlayer::Publish(Platform::Character::Ability& ability, bool used) {
    _abilityUsedPublisher->Publish(AbilityUsedEventArgs(_player.Get(), &ability, used));
}

Platform::Character::CharacterLocomotion* RoamingPlayer::Locomotion() const {
    // Tests the player handle as well, so a locomotion is not handed out once its character is
    // gone.
    return _player ? _locomotion.Get() : nullptr;
}

const Game::Tower::IPlayerTowerBase* RoamingPlayer::TowerBase() const {
    GameObject* base = _towerBase.Get();
    return base ? base->GetComponent<Game::Tower::IPlayerTowerBase>() : nullptr;
}

const ICharacterAttributes* RoamingPlayer::Attributes() const {
    const GameObject* player = _player.Get();
    if (!player) return nullptr;
    // The cached pointer is raw, and it is returned only after the player handle has proved the
    // character is still there.
    if (!_attributes) _attributes = player->GetComponent<ICharacterAttributes>();
    return _attributes;
}

bool RoamingPlayer::TryGetAttributes(const ICharacterAttributes*& attributes) const {
    attributes = Attributes();
    return attributes != nullptr;
}

bool RoamingPlayer::IsRoamingInputAllowed() const {
    // An active path-following ability blocks input too, so the player cannot steer against a walk
    // under way.
    if (!_player || !Locomotion() || !_pathfinding || _pathfinding->IsActive()) return false;
    if (!GameSettings() || GameSettings()->GameViewMode() != Game::Startup::GameViewMode::Roaming) return false;
    if (_cameraTransitionHandler && _cameraTransitionHandler->IsTransitioning()) return false;
    return !(_inputManager && _inputManager->IsInputPaused());
}

bool RoamingPlayer::IsMoving() const {
    const Platform::Character::CharacterLocomotion* locomotion = Locomotion();
    return locomotion && locomotion->IsMoving();
}

void RoamingPlayer::StopNavigation() {
    Platform::Character::CharacterLocomotion* locomotion = Locomotion();
    if (!locomotion) return;
    if (_moveTowards && _moveTowards->IsActive()) locomotion->TryStopAbility(*_moveTowards, true);
    if (_pathfinding && _pathfinding->IsActive()) locomotion->TryStopAbility(*_pathfinding, true);
    // The movement type is restored even if neither ability was active, so calling this without a
    // walk still leaves the character on its default type.
    if (_defaultMovementType) locomotion->SetMovementType(*_defaultMovementType);
}

// Inputs: the location and the token. State: the character's movement type, auto-navigation
// for the walk's length. Output: whether the path-following ability reports arrival.
Task<bool> RoamingPlayer::NavigateTowardsAsync(Vector3 location, CancellationToken cancellationToken) {
    Platform::Character::CharacterLocomotion* locomotion = Locomotion();
    if (!_autoNavigation || !_defaultMovementType || !locomotion || !_pathfinding) co_return false;
    locomotion->SetMovementType(*_autoNavigation);
    _autoNavigation->NavigateTowards(location);
    Platform::Character::PathfindingMovement* pathfinding = _pathfinding;
    const Platform::Engine::ObjectHandle<Platform::Character::CharacterLocomotion> walker = locomotion;
    // The wait must also end when the walker disappears, or it would go on with nothing left to
    // arrive. The handle is tested first, which keeps the ability pointer from being used after
    // its owner is gone. The pointer is a local copy because DropCharacter nulls the member during
    // the wait.
    std::function<bool()> arrived = [pathfinding, walker] { return !walker || pathfinding->HasArrived(); };
    // A cancelled walk stops at the cancellation itself, not a frame later: whoever cancels
    // it (the walk out's time-out, tower mode) puts the character somewhere next.
    Platform::Async::CancellationTokenRegistration stopOnCancel = cancellationToken.Register([this, walker] {
        // StopNavigation acts on whichever character is held now, so this check keeps a late
        // cancellation from stopping the walk of a successor.
        if (walker && _locomotion.Refers(walker.Get())) StopNavigation();
    });
    bool cancelled = false;
    try {
        co_await Platform::Async::WaitUntil(arrived, Platform::Async::PlayerLoopTiming::Update, cancellationToken);
    } catch (const Platform::Async::OperationCanceledException&) {
        cancelled = true;
    }
    // Checked before the cancellation flag: after a despawn or a change of character, the members
    // no longer describe the one that set out, and its movement type is not to be touched.
    if (!walker || !_locomotion.Refers(walker.Get())) co_return false;
    if (cancelled) {
        // A stopped walk gives the character back to its player.
        StopNavigation();
        co_return false;
    }
    // Cancellation can also come after the wait has ended normally. The registered callback has
    // then stopped the walk, and the result must not report an arrival.
    if (cancellationToken.IsCancellationRequested()) co_return false;
    locomotion->SetMovementType(*_defaultMovementType);
    co_return _pathfinding->HasArrived();
}

void RoamingPlayer::TeleportTo(Vector3 destination, bool forceServer) {
    GameObject* player = _player.Get();
    if (!player) return;
    TeleportTo(destination, player->GetTransform().GetRotation(), forceServer);
}

void RoamingPlayer::TeleportTo(Vector3 destination, Quaternion rotation, bool forceServer) {
    Platform::Character::CharacterLocomotion* locomotion = Locomotion();
    if (locomotion) {
        // Locomotion gets the pose in one call; the transform is written directly only for a
        // character that has none.
        locomotion->SetPositionAndRotation(destination, rotation, true, false, forceServer);
    } else if (GameObject* player = _player.Get()) {
        player->GetTransform().SetPosition(destination);
        player->GetTransform().SetRotation(rotation);
    }
}

void RoamingPlayer::TeleportToTowerBase() {
    const Game::Tower::IPlayerTowerBase* base = TowerBase();
    if (!base) return;
    const auto [position, rotation] = base->GetInTowerDefaultPose();
    TeleportTo(position, rotation, false);
    // Announced after the teleport, so listeners are told of the entry once the move has been
    // requested. This class's own handler reacts to LeavingBase only and stops no abilities here.
    _leavingBasePublisher->Publish(std::make_shared<const PlayerLeavingBaseEventArgs>(PlayerInBaseState::EnteredBase),
                                   CancellationToken());
}

void RoamingPlayer::TeleportInFrontOfTower() {
    const Game::Tower::IPlayerTowerBase* base = TowerBase();
    if (!base) return;
    const auto [position, rotation] = base->GetOutsideTowerPose();
    TeleportTo(position, rotation, false);
}

bool RoamingPlayer::IsLocalPlayer(const GameObject* object) const {
    GameObject* player = _player.Get();
    if (!player || !object) return false;
    // Searches upwards from the object, so a child part of the character counts as the local
    // player, too. The final comparison rules out other characters, which may have
    // CharacterReferences of their own.
    const auto* references = object->GetComponentInParent<CharacterReferences>(true);
    return references && &references->GetGameObject() == player;
}

CharacterPose RoamingPlayer::GetPlayerPose() const {
    GameObject* player = _player.Get();
    // Without a character the result is the origin with no rotation, which looks like a real pose;
    // callers that must tell them apart check PlayerObject().
    if (!player) return {Vector3{}, Quaternion::Identity()};
    return {player->GetTransform().GetPosition(), player->GetTransform().GetRotation()};
}

}  // namespace Game::Character
