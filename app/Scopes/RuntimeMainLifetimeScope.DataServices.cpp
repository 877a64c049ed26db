#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/economy/ClientSidedRewardService.h"
#include "game/economy/api/GameEconomyServiceCollection.h"
#include "game/economy/InGameShopItemResolver.h"
#include "game/economy/api/PlatformEconomyService.h"
#include "game/profile/FirstClick/ClickedUIElementsService.h"
#include "game/profile/Store/JsonSettingsProvider.h"
#include "game/profile/Store/UserProfileCommitTriggers.h"
#include "game/profile/Store/UserProfileManager.h"

#include "game/auth/api/SignUpNotifier.h"
#include "game/auth/Validation/SignUpGradeValidator.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureDataServices(ContainerBuilder& builder) {
    builder.Register<Runtime::Validation::SignUpGradeValidator>(Lifetime::Transient);
    builder.Register<Runtime::Auth::SignUpNotifier>(Lifetime::Singleton).As<Runtime::Auth::ISignUpService>();
    builder.Register<Runtime::Profile::JsonSettingsProvider>(Lifetime::Singleton).As<Runtime::Profile::IJsonSettingsProvider>();
    builder.Register<Runtime::Profile::UserProfileManager>(Lifetime::Singleton).As<Runtime::Profile::IUserProfileManager>();
    builder.RegisterEntryPoint<Runtime::Profile::UserProfileCommitTriggers>();
    builder.Register<Runtime::Profile::ClickedUIElementsService>(Lifetime::Singleton)
        .As<Runtime::Profile::IClickedUIElementsService>();
    builder.Register<Runtime::Economy::PlatformEconomyService>(Lifetime::Singleton)
        .AsSelf()
        .As<Runtime::Economy::IGameEconomyService>();
    builder.Register<Runtime::Economy::GameEconomyServiceCollection>(Lifetime::Singleton)
        .As<Runtime::Economy::IGameEconomyServiceCollection>();
    builder.Register<Runtime::Economy::ClientSidedRewardService>(Lifetime::Singleton)
        .As<Runtime::Economy::IClientSidedRewardService>();
    builder.Register<Runtime::Economy::InGameShopItemResolver>(Lifetime::Singleton)
        .As<Runtime::Shop::IInGameShopItemResolver>();
}

}  // namespace Runtime::App
