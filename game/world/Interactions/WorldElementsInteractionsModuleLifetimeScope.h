#pragma once

#include <optional>

#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Di/ContainerBuilder.h"
#include "game/startup/api/Startup/ModuleLifetimeScope.h"

namespace Game::World {

// The world elements' interactions module, in the world scene: the brokers of the
// elements' pointer interactions and of their feedback, and the registry of the
// interactable elements (one for the run). The click-ability starter reads the input
// manager's action wrapper, which the module makes resolvable when the input services
// have not.
class WorldElementsInteractionsModuleLifetimeScope final : public Game::Startup::ModuleLifetimeScope {
public:
    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) override;

    // Without options the message bus is registered first and its options are used.
    static void Configure(Platform::Di::ContainerBuilder& builder,
                          std::optional<Platform::Bus::MessageBusOptions> options);
};

}  // namespace Game::World
