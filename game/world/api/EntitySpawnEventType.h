#pragma once

namespace Runtime::Events {

enum class EntitySpawnEventType { Spawned = 0, DeSpawned = 1 };

}  // namespace Runtime::Events
