/*
 * Binds both spawners to their interfaces as singletons, so whoever resolves an interface shares
 * one instance, and with it that spawner's random source and state; the bus options are not used.
 */
#include "game/world/Spawners/WorldSpawnerLifetimeScope.h"

#include "Platform/Di/Lifetime.h"
#include "game/world/Spawners/PositionEntitySpawner.h"
#include "game/world/Spawners/WorldEntitySpawner.h"

namespace Game::World {

void WorldSpawnerLifetimeScope::Install(Platform::Di::ContainerBuilder& builder,
                                        const Platform::Bus::MessageBusOptions&) {
    builder.Register<WorldEntitySpawner>(Platform::Di::Lifetime::Singleton).As<IWorldEntitySpawner>();
    builder.Register<PositionEntitySpawner>(Platform::Di::Lifetime::Singleton).As<IPositionEntitySpawner>();
}

}  // namespace Game::World
