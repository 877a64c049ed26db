#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/economy/ClientSidedRewardService.h"
#include "game/economy/InGameShopItemResolver.h"
#include "game/economy/api/GameEconomyServiceCollection.h"
#include "game/economy/api/PlatformEconomyService.h"
#include "game/profile/FirstClick/ClickedUIElementsService.h"
#include "game/profile/Store/JsonSettingsProvider.h"
#include "game/profile/Store/UserProfileCommitTriggers.h"
#include "game/profile/Store/UserProfileManager.h"

#include "game/auth/Validation/SignUpGradeValidator.h"
#include "game/auth/api/SignUpNotifier.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureDataServices(ContainerBuilder& builder) {
    builder.Register<Game::Auth::SignUpGradeValidator>(Lifetime::Transient);
    builder.Register<Game::Auth::SignUpNotifier>(Lifetime::Singleton).As<Game::Auth::ISignUpService>();
    builder.Register<Game::Profile::JsonSettingsProvider>(Lifetime::Singleton)
        .As<Game::Profile::IJsonSettingsProvider>();
    builder.Register<Game::Profile::UserProfileManager>(Lifetime::Singleton).As<Game::Profile::IUserProfileManager>();
    builder.RegisterEntryPoint<Game::Profile::UserProfileCommitTriggers>();
    builder.Register<Game::Profile::ClickedUIElementsService>(Lifetime::Singleton)
        .As<Game::Profile::IClickedUIElementsService>();
    builder.Register<Game::Economy::PlatformEconomyService>(Lifetime::Singleton)
        .AsSelf()
        .As<Game::Economy::IGameEconomyService>();
    builder.Register<Game::Economy::GameEconomyServiceCollection>(Lifetime::Singleton)
        .As<Game::Economy::IGameEconomyServiceCollection>();
    builder.Register<Game::Economy::ClientSidedRewardService>(Lifetime::Singleton)
        .As<Game::Economy::IClientSidedRewardService>();
    builder.Register<Game::Economy::InGameShopItemResolver>(Lifetime::Singleton)
        .As<Game::Shop::IInGameShopItemResolver>();
}

}  // namespace App
