/*
 * Listens for entity spawns and moves the matching ones under this component's transform.
 */
#include "game/multiplayer/Gameplay/MultiplayerSpawnOrganiser.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Game::Multiplayer {

// Must run before SubscribeToEvents, which uses the subscriber unchecked; an override has to call
// this one.
void MultiplayerSpawnOrganiser::OnConstruct() {
    _spawns = Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>();
}

std::vector<Platform::Bus::Subscription> MultiplayerSpawnOrganiser::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        _spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawnEvent(args); }));
    return subscriptions;
}

void MultiplayerSpawnOrganiser::OnEntitySpawnEvent(const Game::World::EntitySpawnEventArgs& args) {
    // Events without a scene object stop here, because ReparentEntity dereferences it without a
    // check of its own.
    if (args.SpawnEventType() != Game::World::EntitySpawnEventType::Spawned || !args.SceneObject()) return;
    if (EntityMatches(args)) ReparentEntity(args);
}

void MultiplayerSpawnOrganiser::ReparentEntity(const Game::World::EntitySpawnEventArgs& args) {
    args.SceneObject()->GetTransform().SetParent(&GetGameObject().GetTransform());
}

}  // namespace Game::Multiplayer
