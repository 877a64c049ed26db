/*
 * Tells a spawn message's kind by its runtime type; dynamic_cast of a null pointer yields null, so
 * null input gives false.
 */
#include "game/world/api/EntitySpawnEventArgs.h"

#include "game/tower/api/TowerEventArgs.h"

namespace Game::World {

bool EntitySpawnEventArgsExtensions::IsPlayer(const EntitySpawnEventArgs* args) {
    return dynamic_cast<const PlayerSpawnEventArgs*>(args) != nullptr;
}

bool EntitySpawnEventArgsExtensions::IsTowerBase(const EntitySpawnEventArgs* args) {
    return dynamic_cast<const Tower::TowerBaseSpawnEventArgs*>(args) != nullptr;
}

}  // namespace Game::World
