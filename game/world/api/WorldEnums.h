#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::World {

// The two play modes.
enum class GameViewMode { Tower = 0, Roaming = 1 };

enum class EntitySpawnEventType { Spawned = 0, DeSpawned = 1 };

// Custom statuses of a player character (flags).
enum class PlayerCustomState { None = 0, Interaction = 1 };

KORVO_ENUM_FLAGS(PlayerCustomState)

enum class PlayerInBaseState { LeavingBase = 0, LeftBase = 1, EnteredBase = 2 };

}  // namespace Game::World
