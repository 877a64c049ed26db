#pragma once

#include "game/startup/api/Startup/ModuleLifetimeScope.h"

namespace Game::Multiplayer {

// The single-player module, in the single-player scene: registers the scene's
// SinglePlayerSpawnerService as the one handler of the join-world request.
class SinglePlayerModuleLifetimeScope final : public Game::Startup::ModuleLifetimeScope {
public:
    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) override;
};

}  // namespace Game::Multiplayer
