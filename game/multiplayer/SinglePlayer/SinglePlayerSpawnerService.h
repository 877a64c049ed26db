#pragma once

#include <functional>
#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Multiplayer {

// Joins the single-player world for the game load: places the local character (a fresh one
// per load, so a reload for another student never keeps the previous one's identity) with
// its locomotion, its identity read from the sign-in, inside the local tower base once that
// is known, shown unless the DisableCharacter entity flag is set, asks every local-player
// preparation handler to prepare it, and then announces its spawn. A game state other than
// GameReady (a new load, an error, a sign-out) despawns it; a character that went while
// the preparers ran (such a state change) is never announced, and its join ends unannounced.
// The join succeeds once every handler that may abort the load has succeeded.
class SinglePlayerSpawnerService final
    : public Platform::Engine::Component,
      public Platform::Di::IInjectable,
      public Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                 Game::Startup::JoinGameWorldRequestOutput> {
public:
    static constexpr const char* LocalPlayerObjectName = "LocalPlayer";

    // What the program adds to the local character's figure before its locomotion (the
    // model a look dresses); none in a bare scene.
    std::function<void(Platform::Engine::GameObject&)> characterContent;

    void Construct(Platform::Di::IObjectResolver& resolver) override;

    Platform::Async::Task<Game::Startup::JoinGameWorldRequestOutput> InvokeAsync(
        Game::Startup::JoinGameWorldRequestInput request, Platform::Async::CancellationToken cancellation) override;

    // The character of the last join; null before the first.
    Platform::Engine::GameObject* LocalCharacter() const { return _character.Get(); }

protected:
    void OnDestroy() override;

private:
    using PrepareHandler =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                             Game::Startup::PrepareLocalPlayerRequestOutput>;

    Platform::Engine::GameObject& SpawnLocalCharacter();
    // Announces the character's despawn and destroys it; nothing once it went.
    void DespawnLocalCharacter();
    // Active exactly when the DisableCharacter entity flag is clear.
    void ApplyCharacterSetting();
    Platform::Async::Task<void> OnGameStateChangedAsync(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args);
    // The walk, the walk to a point and the abilities they use, and the character's references.
    static void AddLocomotion(Platform::Engine::GameObject& character);
    void PublishSpawn(Platform::Engine::GameObject& character, Game::World::EntitySpawnEventType type);
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    // The character stands at the base's in-tower pose, as a server places a joining player.
    void PlaceInTowerBase();

    // The identity component of each new character is injected from it.
    Platform::Di::IObjectResolver* _resolver = nullptr;
    std::shared_ptr<PrepareHandler> _prepareLocalPlayer;
    std::shared_ptr<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>> _spawnPublisher;
    std::shared_ptr<Platform::Bus::IPublisher<Game::World::EntityPreSpawnEventArgs>> _preSpawnPublisher;
    // A handle: the scene's unload may destroy the character before this component.
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _character;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    Platform::Bus::Subscription _stateChanges;
    Platform::Bus::Subscription _settingChanges;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _towerBase;
    Platform::Bus::Subscription _towerBaseSpawns;
};

}  // namespace Game::Multiplayer
