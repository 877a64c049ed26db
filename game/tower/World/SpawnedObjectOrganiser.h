#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Fwd.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Tower {

// Keeps the scene tidy: every player and tower base that spawns becomes a child of the
// container the scene names for its kind. A spawn of any other kind (enemies, pets, pet
// food) is of type None and goes only where an entry for None sends it; despawns are
// passed over. Entries are applied in list order, so an object several entries match
// ends under the last of them. Holds its subscription while enabled.
class SpawnedObjectOrganiser final : public Game::World::CompositeSubscriberComponent {
public:
    enum class EntityType { None = 0, Player = 1, TowerBase = 2 };

    struct EntityTransformContainerMap {
        EntityType Key = EntityType::None;
        Platform::Engine::Transform* Container = nullptr;
    };

    std::vector<EntityTransformContainerMap> containerMaps;

    // The kind a spawn message announces.
    static EntityType TypeOf(const Game::World::EntitySpawnEventArgs& message);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& message);

    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawns;
};

}  // namespace Game::Tower
