#pragma once

#include "game/startup/api/Startup/ModuleLifetimeScope.h"

namespace Game::World {

// The world spawner module, in the world scene: the terrain search and the near search as
// the root scope's singletons.
class WorldSpawnerLifetimeScope final : public Game::Startup::ModuleLifetimeScope {
public:
    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) override;
};

}  // namespace Game::World
