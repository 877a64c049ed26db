/*
 * Registers the services that hold the player's profile, settings, rewards and currencies. Nothing
 * is constructed by these lines: they tell the container what to make, under which type and for
 * how long. Order matters for the economies, which the collection asks in the order of their
 * registration.
 */
#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/economy/ClientSidedRewardService.h"
#include "game/economy/api/GameEconomyServiceCollection.h"
#include "game/economy/api/PlatformEconomyService.h"
#include "game/profile/FirstClick/ClickedUIElementsService.h"
#include "game/profile/Store/JsonSettingsProvider.h"
#include "game/profile/Store/UserProfileCommitTriggers.h"
#include "game/profile/Store/UserProfileManager.h"

#include "game/auth/api/Validation/SignUpGradeValidator.h"

namespace App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureDataServices(ContainerBuilder& builder) {
    // Transient, unlike the rest: each request gets a validator of its own, so no state can be
    // shared through it.
    builder.Register<Game::Auth::SignUpGradeValidator>(Lifetime::Transient);
    builder.Register<Game::Profile::JsonSettingsProvider>(Lifetime::Singleton)
        .As<Game::Profile::IJsonSettingsProvider>();
    builder.Register<Game::Profile::UserProfileManager>(Lifetime::Singleton).As<Game::Profile::IUserProfileManager>();
    // An entry point because it is registered under no interface for others to ask for; it is
    // started with the container.
    builder.RegisterEntryPoint<Game::Profile::UserProfileCommitTriggers>();
    builder.Register<Game::Profile::ClickedUIElementsService>(Lifetime::Singleton)
        .As<Game::Profile::IClickedUIElementsService>();
    builder.Register<Game::Economy::ClientSidedRewardService>(Lifetime::Singleton)
        .As<Game::Economy::IClientSidedRewardService>();
    // The learning platform's currencies come first: the game-services module registers its
    // economy after the core's, and the collection asks them in that order.
    builder.Register<Game::Economy::PlatformEconomyService>(Lifetime::Singleton)
        .AsSelf()
        .As<Game::Economy::IGameEconomyService>();
    // An economy registered ahead of PlatformEconomyService would be asked before it.
    builder.Register<Game::Economy::GameEconomyServiceCollection>(Lifetime::Singleton)
        .As<Game::Economy::IGameEconomyServiceCollection>();
}

}  // namespace App
