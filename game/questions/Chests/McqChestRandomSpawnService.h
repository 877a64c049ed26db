#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "base/math/Random.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/questions/Chests/TreasureChestMcqTrigger.h"
#include "game/questions/api/IMcqChestSpawnService.h"
#include "game/questions/api/TreasureChestMcqConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/Spawners/IWorldEntitySpawner.h"

namespace Game::Questions {

// Keeps up to MaxActiveSpawnedChests treasure chests at random free places of the terrain
// while the game is ready and the local character exists.
//   inputs: the game state (GameReady starts a spawning loop, any other state stops it and
//           hides every chest), the local character's spawn and despawn, chests given back
//           (Recycle) and world events placing extra chests (TrySpawnAsync);
//   state:  the pool of chests (a chest keeps its kind for its whole life: the kind is
//           drawn by weight only when a chest object is made), the local character's
//           transform and navigation agent, and the spawning cancellation source;
//   output: chests out of the pool, placed with a random yaw and reset.
// Several loops may run at once (the one GameReady started and one per recycle); each
// tests the limit before each search, and a failed search pauses SpawnFailCooldownInSeconds.
// A kind whose template carries no TreasureChestMcqTrigger is reported at start-up,
// naming the configuration asset; making a chest of it fails and ends the loop that tried.
class McqChestRandomSpawnService final : public Game::World::CompositeSubscriberComponent,
                                         public IMcqChestSpawnService {
public:
    using Handle = Platform::Engine::ObjectHandle<TreasureChestMcqTrigger>;

    std::vector<TreasureChestMcqTrigger*> GetSpawnedChests() const override;
    Platform::Async::Task<TreasureChestMcqTrigger*> TrySpawnAsync(
        Platform::Async::CancellationToken cancellation) override;
    void Recycle(TreasureChestMcqTrigger* chest, bool respawnNext) override;

    bool HasPlayer() const { return _hasPlayer; }

    // The weighted choice of a kind for r in [0, total]: the first index whose running sum
    // of SpawnProbability reaches r; the last one when none does (rounding).
    static int ChooseChestIndex(const std::vector<ChestData>& chests, float r);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    enum class SpawnOutcome { Placed, NotPlaced, CreationFailed };
    struct SpawnAttempt {
        SpawnOutcome Outcome = SpawnOutcome::NotPlaced;
        TreasureChestMcqTrigger* Chest = nullptr;
    };
    using Pool = Base::Pools::ExtendedObjectPool<Handle>;

    void OnGameStateChanged(Game::Startup::GameState state);
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    void StartSpawning(Platform::Async::CancellationToken token);
    void StopSpawning();
    bool CanSpawnMore() const;
    // Reports each kind whose template makes no chest.
    void CheckChestTemplates() const;
    Handle CreateChest();

    // Coroutines of a component take it as a parameter, so that their waits end with it.
    static Platform::Async::Task<void> SpawnLoopAsync(McqChestRandomSpawnService* self,
                                                      Platform::Async::CancellationToken token);
    static Platform::Async::Task<SpawnAttempt> SpawnChestAsync(McqChestRandomSpawnService* self,
                                                               Platform::Async::CancellationToken token);

    std::shared_ptr<const TreasureChestMcqConfig> _config;
    std::shared_ptr<Game::World::IWorldEntitySpawner> _worldSpawner;
    std::shared_ptr<Game::Startup::IStateContainer> _state;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawns;
    std::shared_ptr<Base::Math::Random> _random;
    std::unique_ptr<Pool> _pool;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _playerTransform;
    Platform::Engine::ObjectHandle<Platform::Navigation::NavMeshAgent> _playerAgent;
    bool _hasPlayer = false;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _spawnSource;
    float _totalProbability = 0.0f;
};

}  // namespace Game::Questions
