#include "game/multiplayer/SinglePlayer/SinglePlayerModuleLifetimeScope.h"

#include "Platform/Di/SceneRegistrations.h"
#include "game/multiplayer/SinglePlayer/SinglePlayerSpawnerService.h"

namespace Modules::SinglePlayer {

void SinglePlayerModuleLifetimeScope::Install(Platform::Di::ContainerBuilder& builder,
                                              const Platform::Bus::MessageBusOptions&) {
    // Only an active spawner counts: the module's scene switches it off to leave the join
    // to another mode.
    Platform::Di::RegisterComponentInHierarchy<SinglePlayerSpawnerService>(builder, false)
        .As<Platform::Bus::IAsyncRequestHandler<Runtime::Requests::JoinGameWorldRequestInput,
                                                Runtime::Requests::JoinGameWorldRequestOutput>>();
}

}  // namespace Modules::SinglePlayer
