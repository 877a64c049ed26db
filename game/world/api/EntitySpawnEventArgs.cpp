#include "game/world/api/EntitySpawnEventArgsExtensions.h"

#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/PlayerSpawnEventArgs.h"

namespace Game::World {

bool EntitySpawnEventArgsExtensions::IsPlayer(const EntitySpawnEventArgs* args) {
    return dynamic_cast<const PlayerSpawnEventArgs*>(args) != nullptr;
}

bool EntitySpawnEventArgsExtensions::IsTowerBase(const EntitySpawnEventArgs* args) {
    return dynamic_cast<const TowerBaseSpawnEventArgs*>(args) != nullptr;
}

}  // namespace Game::World
