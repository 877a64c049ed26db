/*
 * Says whether a spawn message reports an arrival or a departure.
 */
#pragma once

namespace Game::World {

enum class EntitySpawnEventType { Spawned = 0, DeSpawned = 1 };

}  // namespace Game::World
