/*
 * Tells the kinds of spawn event apart by their runtime type rather than by a stored tag.
 */
#include "core/Events/EntitySpawnEventArgsExtensions.h"

#include "core/Events/PlayerSpawnEventArgs.h"
#include "core/Events/TowerBaseSpawnEventArgs.h"

namespace Runtime::Events {

bool EntitySpawnEventArgsExtensions::IsPlayer(const EntitySpawnEventArgs* args) {
    // A null pointer gives false, and classes derived from PlayerSpawnEventArgs match too.
    return dynamic_cast<const PlayerSpawnEventArgs*>(args) != nullptr;
}

bool EntitySpawnEventArgsExtensions::IsTowerBase(const EntitySpawnEventArgs* args) {
    return dynamic_cast<const TowerBaseSpawnEventArgs*>(args) != nullptr;
}

}  // namespace Runtime::Events
