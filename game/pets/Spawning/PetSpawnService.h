#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/pets/Spawning/IPetSpawnService.h"
#include "game/pets/Spawning/PetSpawnConfig.h"
#include "game/startup/api/GameLoad/GameState.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/Spawners/IPositionEntitySpawner.h"
#include "game/world/api/Spawners/IWorldEntitySpawner.h"

namespace Game::Pets {

// Puts one pet of each populated kind into the world when the game becomes ready, spawns
// pets on request and takes them out again. In single player (and for a client's own
// local pets) it instantiates the kind's single-player template; on a multiplayer server
// it spawns the kind's networked type through the session, which every peer's publishers
// announce.
//   inputs: game-state changes (GameReady starts a population, any other state cleans up),
//           the session's ready event (a server's runner is kept, as a handle), requests;
//   state:  the spawned pets (as handles, so that one destroyed elsewhere drops out), the
//           tamable ones among them, the server's runner handle, the in-progress flag and
//           the running population's cancellation source;
//   output: pet objects instantiated or spawned, despawned or destroyed.
class PetSpawnService final : public Game::World::CompositeSubscriberComponent, public IPetSpawnService {
public:
    static constexpr const char* CleanedUpLog = "PetSpawnService: the world's pets are removed";

    Platform::Engine::Transform* petsParent = nullptr;
    int spawnAreaMask = -1;
    float searchRadius = 50.0f;
    float timeoutInSeconds = 5.0f;
    int snapToLayer = 0;
    float snapLayerOffset = 1.5f;
    int exclusionLayerMask = 0;

    Platform::Async::Task<PetSpawnResult> SpawnPetAsync(PetSpawnDescriptor descriptor,
                                                        Platform::Async::CancellationToken cancellation) override;
    Platform::Async::Task<PetSpawnResult> SpawnPetAsync(PetSpawnDescriptor descriptor, Platform::Engine::Vector3 center,
                                                        float radius,
                                                        Platform::Async::CancellationToken cancellation) override;
    void DespawnPet(Platform::Engine::GameObject* pet) override;
    const std::vector<ICollectablePet*>& GetSpawnedCollectablePets() override;
    bool TryGetDescriptorByTemplate(const std::string& templateName, PetSpawnDescriptor& descriptor) const override;

    // Starts a population unless one runs, the game is not ready, or this multiplayer peer
    // holds no running server session.
    bool TryStartPopulation();
    void CleanUp();
    bool IsSpawnInProgress() const { return _spawnInProgress; }
    // The spawned pets still in the world, in spawn order.
    std::vector<Platform::Engine::GameObject*> SpawnedPets();

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    struct SpawnedPet {
        Platform::Engine::ObjectHandle<Platform::Engine::GameObject> Object;
        ICollectablePet* Collectable = nullptr;
    };

    // The server's running session, else none (and forgotten once it ended).
    Platform::Net::NetworkRunner* ServerRunner();
    void OnGameStateChanged(Game::Startup::GameState state);
    // Despawns a networked pet through the server's session (its instance goes with the
    // despawn), destroys any other.
    void Remove(Platform::Engine::GameObject& pet);
    void DropGone();

    // Coroutines of the component take it as a parameter; each wait ends with the
    // component's life token, so nothing resumes into a destroyed service.
    static Platform::Async::Task<void> PopulateAsync(PetSpawnService* self,
                                                     Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<PetSpawnResult> SpawnAtAsync(
        PetSpawnService* self, PetSpawnDescriptor descriptor,
        Platform::Async::Task<Game::World::SpawnPositionResult> search,
        Platform::Async::CancellationToken cancellation);

    std::shared_ptr<Game::Startup::IStateContainer> _state;
    std::shared_ptr<const PetSpawnConfig> _config;
    std::shared_ptr<Game::World::IWorldEntitySpawner> _worldSpawner;
    std::shared_ptr<Game::World::IPositionEntitySpawner> _positionSpawner;
    std::vector<SpawnedPet> _spawned;
    std::vector<ICollectablePet*> _collectables;
    Platform::Net::NetworkRunnerHandle _serverRunner;
    bool _hasServerRunner = false;
    bool _spawnInProgress = false;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _population;
};

}  // namespace Game::Pets
