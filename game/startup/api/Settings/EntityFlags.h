#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::Startup {

// The kinds of entities that are hidden.
enum class EntityFlags {
    None = 0,
    DisableCharacter = 1,
    DisableTowers = 2,
    DisableEnemies = 4,
    DisablePets = 8,
    DisableNpcs = 16,
    DisableChests = 32,
};

KORVO_ENUM_FLAGS(EntityFlags)

}  // namespace Game::Startup
