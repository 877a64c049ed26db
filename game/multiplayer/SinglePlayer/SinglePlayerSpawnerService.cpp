/*
 * Builds the local character of a single-player world when a join request arrives, has it
 * prepared, and announces it on the bus. InvokeAsync drives this: SpawnLocalCharacter makes the
 * object, the prepare handlers run on it, and PublishSpawn tells the listeners. The join and the
 * bus callbacks share the handles _character and _towerBase; either may be filled first, and
 * PlaceInTowerBase acts only once both are. A load state other than GameReady, a new join or the
 * component's own destruction removes the character through DespawnLocalCharacter. Construct must
 * have run before a join.
 */
#include "game/multiplayer/SinglePlayer/SinglePlayerSpawnerService.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Platform/Character/CharacterAnimator.h"
#include "Platform/Character/CharacterFigure.h"
#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/MoveTowards.h"
#include "Platform/Character/PathfindingMovement.h"
#include "Platform/Character/PlayerInput.h"
#include "Platform/Character/SpeedChange.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "base/utils/EnumFlags.h"
#include "game/character/api/CharacterReferences.h"
#include "game/character/api/PlayerInfo.h"
#include "game/multiplayer/SinglePlayer/SinglePlayerCharacterLocomotionHandler.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/api/IPlayerTowerBase.h"
#include "game/world/api/Cameras/ThirdPersonAutoNavigationMovementType.h"

namespace Game::Multiplayer {

using Game::Startup::JoinGameWorldRequestOutput;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

void SinglePlayerSpawnerService::Construct(Platform::Di::IObjectResolver& resolver) {
    // Kept as a bare pointer for SpawnLocalCharacter, so the resolver must still exist whenever a
    // join arrives.
    _resolver = &resolver;
    _prepareLocalPlayer = resolver.Resolve<PrepareHandler>();
    _spawnPublisher = resolver.TryResolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
    _preSpawnPublisher = resolver.TryResolve<Platform::Bus::IPublisher<Game::World::EntityPreSpawnEventArgs>>();
    if (auto spawns = resolver.TryResolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()) {
        // This callback and the two below capture this, which is why OnDestroy drops all three
        // subscriptions.
        _towerBaseSpawns =
            spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawn(args); });
    }
    _settings = resolver.TryResolve<Game::Startup::IGameSettings>();
    if (auto states =
            resolver.TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()) {
        _stateChanges =
            states->Subscribe([this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                                     CancellationToken) { return OnGameStateChangedAsync(std::move(args)); });
    }
    if (auto settings =
            resolver.TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>()) {
        _settingChanges = settings->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, CancellationToken) {
                if (args && args->ChangedSetting() == Game::Startup::GameSetting::EntityFlags) ApplyCharacterSetting();
                return Platform::Async::CompletedTask();
            });
    }
}

void SinglePlayerSpawnerService::OnDestroy() {
    // The subscriptions go first, so that nothing the despawn publishes can call back into this
    // object.
    _towerBaseSpawns.Dispose();
    _stateChanges.Dispose();
    _settingChanges.Dispose();
    DespawnLocalCharacter();
}

Task<void> SinglePlayerSpawnerService::OnGameStateChangedAsync(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
    // Any state but GameReady counts, so a change in the middle of a join removes the character
    // too; InvokeAsync looks for that after its await.
    if (args && args->GameState() != Game::Startup::GameState::GameReady) DespawnLocalCharacter();
    co_return;
}

void SinglePlayerSpawnerService::DespawnLocalCharacter() {
    Platform::Engine::GameObject* character = _character.Get();
    // Cleared before the announcement, so a listener that leads back here finds no character and
    // cannot have it announced or destroyed twice.
    _character.Reset();
    if (!character || character->IsPendingDestroy()) return;
    // Announced while the object still stands, since listeners are handed a pointer to it.
    PublishSpawn(*character, Game::World::EntitySpawnEventType::DeSpawned);
    Platform::Engine::GameObject::Destroy(*character);
}

void SinglePlayerSpawnerService::ApplyCharacterSetting() {
    Platform::Engine::GameObject* character = _character.Get();
    if (!character || !_settings) return;
    const bool disabled = Base::Utils::HasFlag(_settings->EntityFlags(), Game::Startup::EntityFlags::DisableCharacter);
    // With the flag set on an active character, disabled is true and the test compares true with
    // false, so SetActive(false) runs. A second call compares false with false and returns without
    // switching again.
    if (character->IsActiveSelf() == !disabled) return;
    character->SetActive(!disabled);
}

void SinglePlayerSpawnerService::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsTowerBase(args)) return;
    if (args.SpawnEventType() != Game::World::EntitySpawnEventType::Spawned) {
        // A despawn that names no object clears the base, as there is nothing to match. One that
        // names an object clears it only when that is the stored base, so a late despawn of an old
        // base leaves a newer one in place.
        if (!args.SceneObject() || _towerBase.Refers(args.SceneObject())) _towerBase.Reset();
        return;
    }
    _towerBase = args.SceneObject();
    // Moves a character that was spawned before its base; SpawnLocalCharacter makes the same call
    // for the opposite order.
    PlaceInTowerBase();
}

void SinglePlayerSpawnerService::PlaceInTowerBase() {
    // Both objects are looked up afresh from their handles on each call, and if either is absent
    // the call does nothing.
    Platform::Engine::GameObject* base = _towerBase.Get();
    const auto* pose = base ? base->GetComponent<Game::Tower::IPlayerTowerBase>() : nullptr;
    Platform::Engine::GameObject* character = _character.Get();
    if (!pose || !character) return;
    const auto [position, rotation] = pose->GetInTowerDefaultPose();
    if (auto* locomotion = character->GetComponent<Platform::Character::CharacterLocomotion>()) {
        locomotion->SetPositionAndRotation(position, rotation);
    } else {
        character->GetTransform().SetPosition(position);
        character->GetTransform().SetRotation(rotation);
    }
}

void SinglePlayerSpawnerService::AddLocomotion(Platform::Engine::GameObject& character) {
    character.AddComponent<Platform::Navigation::NavMeshAgent>();
    character.AddComponent<Platform::Character::PlayerInput>();
    // Before the locomotion, so that a frame's input is read before that frame's move.
    character.AddComponent<SinglePlayerCharacterLocomotionHandler>();
    auto* locomotion = character.AddComponent<Platform::Character::CharacterLocomotion>();
    locomotion->AddMovementType<Platform::Character::ThirdPersonMovementType>();
    locomotion->AddAbility<Platform::Character::PathfindingMovement>();
    locomotion->AddAbility<Platform::Character::MoveTowards>();
    locomotion->AddAbility<Platform::Character::SpeedChange>();
    locomotion->AddMovementType<Game::World::ThirdPersonAutoNavigationMovementType>();
    // The figure's legs and arms move as the locomotion tells its animator.
    locomotion->SetAnimator(character.GetComponent<Platform::Character::CharacterAnimator>());
    auto* references = character.AddComponent<Game::Character::CharacterReferences>();
    references->FollowTarget = &character.GetTransform();
    // The body the locomotion woke with is what the base's sensors know the character by.
    references->MainCollider = locomotion->MainCollider();
}

void SinglePlayerSpawnerService::PublishSpawn(Platform::Engine::GameObject& character,
                                              Game::World::EntitySpawnEventType type) {
    // The wrapped announcement first, so that listeners (the tower base's sensors) know the
    // character before anyone hears of its spawn.
    if (_preSpawnPublisher) {
        _preSpawnPublisher->Publish(Game::World::EntityPreSpawnEventArgs(
            std::make_shared<const Game::World::PlayerSpawnEventArgs>(&character, true, type)));
    }
    if (_spawnPublisher) _spawnPublisher->Publish(Game::World::PlayerSpawnEventArgs(&character, true, type));
}

Platform::Engine::GameObject& SinglePlayerSpawnerService::SpawnLocalCharacter() {
    DespawnLocalCharacter();
    Platform::Engine::Scene* scene = GetGameObject().GetScene();
    // Both checks come before the new object is created, so failing here leaves no half-built
    // character in the scene.
    if (!scene) throw std::logic_error("The single-player spawner is not in a scene");
    if (!_resolver) throw std::logic_error("The single-player spawner was not injected");
    Platform::Engine::GameObject& character = scene->CreateGameObject(LocalPlayerObjectName);
    character.AddComponent<Game::Character::PlayerInfo>()->Construct(*_resolver);
    // Seen in the world as a figure of capsules, walking as its locomotion says.
    Platform::Character::CharacterFigure::Build(character);
    // Runs before AddLocomotion, which takes the CharacterAnimator from the object as it stands at
    // that point; an animator added later would not be picked up.
    if (characterContent) characterContent(character);
    AddLocomotion(character);
    // Must come before the next two calls: they reach the character through this handle and would
    // return at once without it.
    _character = &character;
    PlaceInTowerBase();
    ApplyCharacterSetting();
    return character;
}

// Inputs: the load's context. State: the character of the previous join, replaced.
// Output: success once the character is placed and prepared; the first aborting
// preparation failure (or the spawn's own) otherwise.
Task<JoinGameWorldRequestOutput> SinglePlayerSpawnerService::InvokeAsync(
    Game::Startup::JoinGameWorldRequestInput request, CancellationToken cancellation) {
    // Failures answered by the preparers and failures thrown both end up in this variable, so they
    // leave through one co_return. Null means that nothing failed.
    std::exception_ptr failure;
    try {
        // Tested before the spawn, so a join that is already cancelled leaves the previous
        // character alone.
        cancellation.ThrowIfCancellationRequested();
        Platform::Engine::GameObject& character = SpawnLocalCharacter();
        Platform::Log::Debug::Log(
            fmt::format("Spawned the local player for student {}", request.GameLoadingContext().StudentId()));
        Task<std::vector<Game::Startup::PrepareLocalPlayerRequestOutput>> preparing =
            _prepareLocalPlayer->InvokeAllAsync(Game::Startup::PrepareLocalPlayerRequestInput(&character),
                                                cancellation);
        // The coroutine may resume after the character was destroyed, so past the await only this
        // handle may be used, not the reference.
        const Platform::Engine::ObjectHandle<Platform::Engine::GameObject> prepared = &character;
        const std::vector<Game::Startup::PrepareLocalPlayerRequestOutput> answers = co_await preparing;
        cancellation.ThrowIfCancellationRequested();
        for (const auto& answer : answers) {
            // Failures that do not ask for an abort are passed over. Given a success, a tolerated
            // failure and an aborting failure, the loop skips two and keeps the third one's
            // exception; later answers are not read.
            if (answer.Success() || !answer.AbortLoadIfFailed()) continue;
            failure = answer.Exception();
            // A failed answer may carry no exception, and a null left in failure would read as
            // success below.
            if (!failure) failure = std::make_exception_ptr(std::runtime_error("Preparing the local player failed"));
            break;
        }
        // A state change while the preparers ran despawned it: a character that is gone
        // is never announced.
        Platform::Engine::GameObject* standing = prepared.Get();
        // The handle may be empty, the object may be marked for destruction but still there, or
        // another join may have put its own character in _character. A preparer's aborting failure
        // outranks all of these and is reported instead.
        if (!failure && (!standing || standing->IsPendingDestroy() || !_character.Refers(standing))) {
            Platform::Log::Debug::LogWarning("The local player went while it was prepared; its join ends unannounced");
            co_return JoinGameWorldRequestOutput(
                false, std::make_exception_ptr(std::runtime_error("The local player went while it was prepared")));
        }
        if (!failure) PublishSpawn(*standing, Game::World::EntitySpawnEventType::Spawned);
    } catch (...) {
        // Whatever was thrown, a cancel included, reaches the caller inside the output and not as
        // an exception.
        failure = std::current_exception();
    }
    if (failure) co_return JoinGameWorldRequestOutput(true, failure);
    co_return JoinGameWorldRequestOutput();
}

}  // namespace Game::Multiplayer
