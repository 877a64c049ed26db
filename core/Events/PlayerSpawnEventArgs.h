#pragma once

#include "core/Events/EntitySpawnEventArgs.h"

namespace Runtime::Events {

// A player character.
class PlayerSpawnEventArgs : public EntitySpawnEventArgs {
public:
    using EntitySpawnEventArgs::EntitySpawnEventArgs;
};

}  // namespace Runtime::Events
