#pragma once

#include "game/startup/api/Startup/ModuleLifetimeScope.h"

namespace Game::Minimap {

// The minimap module, in the World scene: the networked provider found in the loaded
// scenes, as the root scope's IMinimapEntityProvider.
class MinimapModuleLifetimeScope final : public Game::Startup::ModuleLifetimeScope {
public:
    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) override;
};

}  // namespace Game::Minimap
