/*
 * Reparents freshly spawned objects by matching the kind of their spawn message against the
 * scene's list of containers. OnConstruct obtains the subscriber, SubscribeToEvents connects it,
 * and each message then runs through OnEntitySpawn on its own, with no record kept of what was
 * moved.
 */
#include "game/tower/World/SpawnedObjectOrganiser.h"

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"

namespace Game::Tower {

using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventArgsExtensions;

SpawnedObjectOrganiser::EntityType SpawnedObjectOrganiser::TypeOf(const EntitySpawnEventArgs& message) {
    // The player test comes first, so it wins if a message should satisfy both.
    if (EntitySpawnEventArgsExtensions::IsPlayer(message)) return EntityType::Player;
    if (EntitySpawnEventArgsExtensions::IsTowerBase(message)) return EntityType::TowerBase;
    return EntityType::None;
}

void SpawnedObjectOrganiser::OnConstruct() {
    // SubscribeToEvents uses _spawns without a null test, so this has to run before it.
    _spawns = Resolver().Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>();
}

std::vector<Platform::Bus::Subscription> SpawnedObjectOrganiser::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        _spawns->Subscribe([this](const EntitySpawnEventArgs& message) { OnEntitySpawn(message); }));
    return subscriptions;
}

void SpawnedObjectOrganiser::OnEntitySpawn(const EntitySpawnEventArgs& message) {
    if (message.SpawnEventType() != Game::World::EntitySpawnEventType::Spawned) return;
    Platform::Engine::GameObject* spawned = message.SceneObject();
    if (!spawned) {
        Platform::Log::Debug::LogWarning("SpawnedObjectOrganiser: a spawn message without an object is passed over");
        return;
    }
    const EntityType type = TypeOf(message);
    for (const EntityTransformContainerMap& map : containerMaps) {
        // None is compared like the other kinds, which is how an entry for None catches the
        // remaining spawns.
        if (map.Key != type) continue;
        if (!map.Container) {
            Platform::Log::Debug::LogWarning(
                fmt::format("SpawnedObjectOrganiser: an entry for type {} has no container", static_cast<int>(type)));
            // Skipping leaves the parent set so far: with a Player entry for container A followed
            // by a Player entry without one, the object stays under A.
            continue;
        }
        spawned->GetTransform().SetParent(map.Container);
    }
}

}  // namespace Game::Tower
