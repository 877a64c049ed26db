#pragma once

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Fwd.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/world/api/Components/PlayerIdentity.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Multiplayer {

// The identity of the local character in a single-player world: who it stands for. A
// type of its own, so the single-player character is found apart from any other.
class SinglePlayerInfo final : public Game::World::PlayerIdentity {};

// Joins the single-player world for the game load: places the local character (a fresh one
// per load, so a reload for another student never keeps the previous one's identity) with
// its locomotion, names it after the signed-in student, announces its spawn (and the
// previous one's despawn) and asks every local-player preparation handler to prepare it.
// The join succeeds once every handler that may abort the load has succeeded.
class SinglePlayerSpawnerService final
    : public Platform::Engine::Component,
      public Platform::Di::IInjectable,
      public Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                 Game::Startup::JoinGameWorldRequestOutput> {
public:
    static constexpr const char* LocalPlayerObjectName = "LocalPlayer";

    void Construct(Platform::Di::IObjectResolver& resolver) override;

    Platform::Async::Task<Game::Startup::JoinGameWorldRequestOutput> InvokeAsync(
        Game::Startup::JoinGameWorldRequestInput request, Platform::Async::CancellationToken cancellation) override;

    // The character of the last join; null before the first.
    Platform::Engine::GameObject* LocalCharacter() const { return _character; }

protected:
    void OnDestroy() override { _character = nullptr; }

private:
    using PrepareHandler =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                             Game::Startup::PrepareLocalPlayerRequestOutput>;

    Platform::Engine::GameObject& SpawnLocalCharacter(const Game::Startup::GameLoadingContext& context);
    // The walk, the walk to a point and the abilities they use, and the character's references.
    static void AddLocomotion(Platform::Engine::GameObject& character);
    void PublishSpawn(Platform::Engine::GameObject& character, Game::World::EntitySpawnEventType type);

    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    std::shared_ptr<PrepareHandler> _prepareLocalPlayer;
    std::shared_ptr<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>> _spawnPublisher;
    Platform::Engine::GameObject* _character = nullptr;
};

}  // namespace Game::Multiplayer
