#pragma once

#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Pets {

// A networked pet appeared in or left the world; travels on the entity spawn broker.
class PetSpawnEventArgs : public Game::World::EntitySpawnEventArgs {
public:
    using EntitySpawnEventArgs::EntitySpawnEventArgs;
};

}  // namespace Game::Pets
