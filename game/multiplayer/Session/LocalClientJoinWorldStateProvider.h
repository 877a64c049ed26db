#pragma once

#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/multiplayer/api/INetworkRunnerBootstrapper.h"

namespace Game::World {
class EntitySpawnEventArgs;
}
namespace Game::Startup {
class GameLoadStateChangeEventArgs;
}

namespace Game::Multiplayer {

// Waits, once per frame, until the local player's character and tower base of the session
// exist, at most SpawnTimeOut seconds of game time.
//   inputs: the spawn announcements, the game-state changes;
//   state:  the local character and tower base last spawned, each with its session (an
//           object's despawn forgets only that object; a state other than GameReady forgets
//           both);
//   output: FullfillAsync ends once both exist and belong to the awaited session.
// A late despawn of the previous session's objects, or a spawn of them, never counts for
// the current one.
class LocalClientJoinWorldStateProvider final : public ILocalClientJoinWorldProvider, public Platform::Di::IDisposable {
public:
    enum class RequiredEntityTypes { None = 0, Player = 1, TowerBase = 2, All = 3 };
    static constexpr double SpawnTimeOut = 60.0;

    explicit LocalClientJoinWorldStateProvider(Platform::Di::IObjectResolver& resolver);
    ~LocalClientJoinWorldStateProvider() override;

    Platform::Async::Task<MultiplayerOperationResult<bool>> FullfillAsync(
        Platform::Net::NetworkRunnerHandle runner, Platform::Async::CancellationToken cancellation) override;
    void Dispose() override;

    // The entities held for the given session now.
    RequiredEntityTypes Held(const Platform::Net::NetworkRunnerHandle& runner) const;

private:
    struct Entity {
        Platform::Engine::ObjectHandle<Platform::Engine::GameObject> Object;
        // The session the object belongs to; empty for an object of no session.
        Platform::Net::NetworkRunnerHandle Runner;
        bool Networked = false;
    };
    struct State {
        Entity Player, TowerBase;
    };

    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    static bool Counts(const Entity& entity, const Platform::Net::NetworkRunnerHandle& runner);
    static Platform::Async::Task<MultiplayerOperationResult<bool>> Wait(
        std::shared_ptr<State> state, Platform::Net::NetworkRunnerHandle runner,
        Platform::Async::CancellationToken cancellation);

    std::shared_ptr<State> _state = std::make_shared<State>();
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Multiplayer
