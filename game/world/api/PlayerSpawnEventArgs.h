#pragma once

#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::World {

// A player character.
class PlayerSpawnEventArgs : public EntitySpawnEventArgs {
public:
    using EntitySpawnEventArgs::EntitySpawnEventArgs;
};

}  // namespace Game::World
