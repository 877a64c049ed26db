#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"

namespace App {

using Platform::Di::ContainerBuilder;

void RuntimeMainLifetimeScope::ConfigureUIServices(ContainerBuilder& builder,
                                                   const Platform::Bus::MessageBusOptions& options) {
    // The one channel of both Roblox-username link messages.
    Platform::Bus::RegisterMessageBroker<Game::Profile::BaseLinkRobloxUsernameEventArgs>(builder, options);
}

}  // namespace App
