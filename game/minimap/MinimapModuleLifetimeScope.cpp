#include "game/minimap/MinimapModuleLifetimeScope.h"

#include "Platform/Di/SceneRegistrations.h"
#include "game/minimap/NetworkMinimapEntityProvider.h"

namespace Game::Minimap {

void MinimapModuleLifetimeScope::Install(Platform::Di::ContainerBuilder& builder,
                                         const Platform::Bus::MessageBusOptions&) {
    Platform::Di::RegisterComponentInHierarchy<NetworkMinimapEntityProvider>(builder, false)
        .As<IMinimapEntityProvider>();
}

}  // namespace Game::Minimap
