#pragma once

#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::World {

// A player's tower base.
class TowerBaseSpawnEventArgs : public EntitySpawnEventArgs {
public:
    using EntitySpawnEventArgs::EntitySpawnEventArgs;
};

}  // namespace Game::World
