/*
 * Moves newly spawned pets under this component's own transform. The event subscriber is resolved
 * on construction, and the subscription made from it tells pets from other entities by the event's
 * dynamic type.
 */
#include "game/pets/Spawning/PetSpawnOrganiser.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/pets/Spawning/PetSpawnEventArgs.h"

namespace Game::Pets {

bool PetSpawnOrganiser::EntityMatches(const Game::World::EntitySpawnEventArgs& args) {
    return dynamic_cast<const PetSpawnEventArgs*>(&args) != nullptr;
}

void PetSpawnOrganiser::OnConstruct() {
    _spawns = Resolver().TryResolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>();
}

std::vector<Platform::Bus::Subscription> PetSpawnOrganiser::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // With no subscriber in the container the organiser stays idle.
    if (!_spawns) return subscriptions;
    subscriptions.push_back(_spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) {
        // The scene object is tested here because the reparenting below dereferences it.
        if (args.SpawnEventType() != Game::World::EntitySpawnEventType::Spawned || !args.SceneObject()) return;
        if (EntityMatches(args)) args.SceneObject()->GetTransform().SetParent(&GetTransform());
    }));
    return subscriptions;
}

}  // namespace Game::Pets
