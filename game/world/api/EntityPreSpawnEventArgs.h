#pragma once

#include <memory>
#include <utility>

#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::World {

// Published just before the spawn message it wraps, so that listeners can prepare.
class EntityPreSpawnEventArgs {
public:
    explicit EntityPreSpawnEventArgs(std::shared_ptr<const EntitySpawnEventArgs> spawnEventArgs)
        : _spawnEventArgs(std::move(spawnEventArgs)) {}

    const std::shared_ptr<const EntitySpawnEventArgs>& SpawnEventArgs() const { return _spawnEventArgs; }

private:
    std::shared_ptr<const EntitySpawnEventArgs> _spawnEventArgs;
};

}  // namespace Game::World
