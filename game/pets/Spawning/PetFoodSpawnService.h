#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "base/math/Random.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/pets/api/IPetFoodSpawnService.h"
#include "game/pets/api/PetFood.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Pets {

// Drops food near a pet for it to eat and takes eaten food away. A pet of the session (a
// spawned networked one) gets networked food, which only the server spawns and despawns
// and every peer's food publisher announces; any other pet (single player, or a client's
// own local pet in a shared world) gets pooled local food, announced here.
//   inputs: SpawnFood and ReturnFood from the pets; the session's ready event (its runner
//           kept as a handle, so it is forgotten once its session ended); every frame;
//   state:  the pool of local food, the food on the ground with the pet it is for;
//   output: food placed and announced, returned and announced; the food of a pet that has
//           gone is taken away with it.
class PetFoodSpawnService final : public Game::World::CompositeSubscriberComponent, public IPetFoodSpawnService {
public:
    // How far from its pet a piece of food lands.
    float spawnRadius = 3.0f;
    // Food is dropped from this far above the ground point found.
    static constexpr float DropHeight = 2.0f;
    // Builds a fresh local food object (carrying a PetFood) under a parent.
    std::function<Platform::Engine::GameObject&(Platform::Engine::Transform&)> singlePlayerFoodTemplate;
    // The registered networked type of a session's food.
    std::string multiplayerFoodTemplate;

    void SpawnFood(Platform::Engine::Transform& petTransform, Platform::Ai::INavigationAgent* agent) override;
    void ReturnFood(PetFood& food, Platform::Engine::Transform& petTransform) override;

    // Where a piece for the pet lands: without an agent anywhere in the ball of spawnRadius
    // around it; with one, a point of that ball moved onto the navigation mesh (its areas),
    // or the pet's own position when the mesh has none there. Raised by DropHeight.
    Platform::Engine::Vector3 FoodPoint(const Platform::Engine::Transform& petTransform,
                                        const Platform::Ai::INavigationAgent* agent);
    // The food on the ground for a pet (local pieces, and on a server the networked ones).
    std::vector<PetFood*> FoodOf(const Platform::Engine::Transform& petTransform) const;
    void SetRandom(std::shared_ptr<Base::Math::Random> random) { _random = std::move(random); }
    const Base::Pools::ExtendedObjectPool<PetFood*>& Pool() const { return *_pool; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct DroppedFood {
        Platform::Engine::ObjectHandle<PetFood> Food;
        Platform::Engine::ObjectHandle<Platform::Engine::Transform> Pet;
        // 0 for local food; the session object's id for networked food (server only).
        std::uint32_t NetworkId = 0;
    };

    // The session's runner while it runs; forgotten once the session ended.
    Platform::Net::NetworkRunner* Runner();
    PetFood* CreateFood();
    void SpawnLocalFood(Platform::Engine::Transform& pet, Platform::Engine::Vector3 point,
                        Platform::Engine::Quaternion rotation);
    void ReturnLocalFood(PetFood& food, Platform::Engine::Transform* pet);
    void DespawnNetworkedFood(std::uint32_t id);
    // Takes away the food whose pet is gone.
    void ReturnOrphanedFood();

    static Platform::Async::Task<void> SpawnNetworkedFoodAsync(
        PetFoodSpawnService* self, Platform::Async::Task<Platform::Net::NetworkObject*> spawn,
        Platform::Engine::ObjectHandle<Platform::Engine::Transform> pet);

    std::shared_ptr<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>> _spawnPublisher;
    std::shared_ptr<Base::Math::Random> _random;
    std::unique_ptr<Base::Pools::ExtendedObjectPool<PetFood*>> _pool;
    std::vector<DroppedFood> _dropped;
    Platform::Net::NetworkRunnerHandle _runner;
    bool _hasRunner = false;
};

}  // namespace Game::Pets
