#pragma once

#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::World {

// Tests on the kind of a spawn message, subclasses included; no message is of no kind.
class EntitySpawnEventArgsExtensions {
public:
    static bool IsPlayer(const EntitySpawnEventArgs* args);
    static bool IsPlayer(const EntitySpawnEventArgs& args) { return IsPlayer(&args); }
    static bool IsTowerBase(const EntitySpawnEventArgs* args);
    static bool IsTowerBase(const EntitySpawnEventArgs& args) { return IsTowerBase(&args); }
};

}  // namespace Game::World
