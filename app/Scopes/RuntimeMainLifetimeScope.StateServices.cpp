#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/vfx/PlayerTowerStreakVFX.h"
#include "game/economy/PlayerInventory.h"

#include "Platform/Ipc/DesktopUrlOpener.h"
#include "app/CommandLineSignInForm.h"
#include "game/platformdata/Push/ServerSubscriptionMessageService.h"
#include "game/startup/Experimental/ExperimentalFeaturesManager.h"
#include "game/startup/api/GameLoad/GameManager.h"
#include "game/startup/api/GameLoad/GameStateContainer.h"
#include "game/startup/Lifecycle/ApplicationUrlService.h"
#include "game/startup/Lifecycle/AuthViewService.h"
#include "game/startup/Lifecycle/DesktopIntegrationConfig.h"
#include "game/startup/api/Settings/GameSettings.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureStateServices(ContainerBuilder& builder) {
    builder.Register<Runtime::Experimental::ExperimentalFeaturesManager>(Lifetime::Singleton)
        .As<Runtime::Experimental::IExperimentalFeatureManager>();
    builder.Register<Runtime::Settings::GameSettings>(Lifetime::Singleton).As<Runtime::Settings::IGameSettings>();
    builder.Register<Runtime::GameLoad::GameStateContainer>(Lifetime::Singleton)
        .As<Runtime::GameLoad::IStateContainer>();
    Runtime::GameLoad::GameManager::RegisterWhenComplete(builder);
    if (CommandLineSignIn) builder.RegisterEntryPoint<CommandLineSignInForm>();
    builder.RegisterFactory<Platform::Ipc::IUrlOpener>([](Platform::Di::IObjectResolver& resolver) {
        auto config = resolver.Resolve<Runtime::Lifecycle::DesktopIntegrationConfig>();
        return std::make_shared<Platform::Ipc::DesktopUrlOpener>(
            Platform::Ipc::DesktopUrlOpenerOptions{config->UrlOpenerProgram});
    });
    builder.Register<Runtime::Lifecycle::ApplicationUrlService>(Lifetime::Singleton)
        .As<Runtime::Lifecycle::IApplicationUrlService>();
    builder.Register<Runtime::Lifecycle::AuthViewService>(Lifetime::Singleton)
        .As<Runtime::Lifecycle::IAuthViewService>();
    builder.RegisterEntryPoint<Runtime::Backend::ServerSubscriptionMessageService>()
        .As<Runtime::Push::IServerSubscriptionMessageService>();
    // One per tower that shows streak effects.
    builder.Register<Runtime::Vfx::PlayerTowerStreakVFX>(Lifetime::Transient);
    // Made at build: it loads the owned items at GameReady, so it must be there for the first.
    builder.RegisterEntryPoint<Runtime::Economy::PlayerInventory>().As<Runtime::Shop::IPlayerInventory>();
}

}  // namespace Runtime::App
