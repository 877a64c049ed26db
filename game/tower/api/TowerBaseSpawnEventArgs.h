#pragma once

#include "game/world/api/EntitySpawnEventArgs.h"

namespace Runtime::Events {

// A player's tower base.
class TowerBaseSpawnEventArgs : public EntitySpawnEventArgs {
public:
    using EntitySpawnEventArgs::EntitySpawnEventArgs;
};

}  // namespace Runtime::Events
