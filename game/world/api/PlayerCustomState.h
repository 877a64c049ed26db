#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::World {

// Custom statuses of a player character (flags).
enum class PlayerCustomState { None = 0, Interaction = 1 };

KORVO_ENUM_FLAGS(PlayerCustomState)

}  // namespace Game::World
