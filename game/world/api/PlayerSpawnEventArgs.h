#pragma once

#include "game/world/api/EntitySpawnEventArgs.h"

namespace Runtime::Events {

// A player character.
class PlayerSpawnEventArgs : public EntitySpawnEventArgs {
public:
    using EntitySpawnEventArgs::EntitySpawnEventArgs;
};

}  // namespace Runtime::Events
