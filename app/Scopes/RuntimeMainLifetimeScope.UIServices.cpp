#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/hud/Framework/HudElementGroupsService.h"
#include "game/tower/GradePanels/GradePanelToggleStates.h"
#include "game/ui/Selection/MultiContentDropdownRegistry.h"

#include "Platform/Bus/BusRegistration.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureUIServices(ContainerBuilder& builder,
                                                   const Platform::Bus::MessageBusOptions& options) {
    // The one channel of both Roblox-username link messages.
    Platform::Bus::RegisterMessageBroker<Game::Profile::BaseLinkRobloxUsernameEventArgs>(builder, options);
    builder.Register<Game::Hud::HudElementGroupsService>(Lifetime::Singleton).As<Game::Hud::IHudElementGroupsService>();
    builder.Register<Game::UI::MultiContentDropdownRegistry>(Lifetime::Singleton)
        .As<Game::UI::IMultiDropdownRegistry>();
    // The grade panels each student left open, for as long as the program runs.
    builder.Register<Game::Tower::GradePanelToggleStates>(Lifetime::Singleton).AsSelf();
}

}  // namespace App
