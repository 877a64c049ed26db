#include "game/multiplayer/SinglePlayer/SinglePlayerModuleLifetimeScope.h"

#include "Platform/Di/SceneRegistrations.h"
#include "game/multiplayer/SinglePlayer/SinglePlayerSpawnerService.h"

namespace Game::Multiplayer {

void SinglePlayerModuleLifetimeScope::Install(Platform::Di::ContainerBuilder& builder,
                                              const Platform::Bus::MessageBusOptions&) {
    // Only an active spawner counts: the module's scene switches it off to leave the join
    // to another mode.
    Platform::Di::RegisterComponentInHierarchy<SinglePlayerSpawnerService>(builder, false)
        .As<Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                Game::Startup::JoinGameWorldRequestOutput>>();
}

}  // namespace Game::Multiplayer
