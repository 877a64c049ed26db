#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "game/multiplayer/Gameplay/NetworkPlayerGridService.h"
#include "game/multiplayer/Session/GameClientGameServicesService.h"
#include "game/multiplayer/Session/GameServicesPlayerAdmission.h"
#include "game/multiplayer/Session/GameServicesSessionLocator.h"
#include "game/multiplayer/Session/MultiplayerApplicationSettingsService.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"

namespace Game::Multiplayer {

void MultiplayerModuleLifetimeScope::Install(Platform::Di::ContainerBuilder& builder,
                                             const Platform::Bus::MessageBusOptions& options) {
    using Platform::Di::Lifetime;
    builder.Register<MultiplayerApplicationSettingsService>(Lifetime::Singleton)
        .As<IMultiplayerApplicationSettingsService>();
    // A scene without an asset registers none: whoever needs it then fails naming it.
    if (multiplayerLocalizationDatabase) builder.RegisterInstance(multiplayerLocalizationDatabase);
    if (multiplayerConfiguration) builder.RegisterInstance(multiplayerConfiguration);
    if (serverRetryConfig) builder.RegisterInstance(serverRetryConfig);
    if (towerSpawnPositions) builder.RegisterInstance(towerSpawnPositions);
    // The server's index of the player characters, an entry point ticked every frame and
    // what the characters' interest activators ask.
    builder.RegisterEntryPoint<NetworkPlayerGridService>().As<INetworkPlayerGridService>();
    builder.RegisterFactory<IGameServicesService>(
        [](Platform::Di::IObjectResolver& resolver) {
            return std::make_shared<GameClientGameServicesService>(resolver);
        },
        Lifetime::Scoped);
    // What a session's runner is given: a server admits players by the game services' join
    // tickets, and every peer finds sessions in their directory.
    builder
        .RegisterFactory<GameServicesPlayerAdmission>(
            [](Platform::Di::IObjectResolver& resolver) {
                return std::make_shared<GameServicesPlayerAdmission>(
                    resolver.Resolve<Platform::Services::IJoinTickets>());
            },
            Lifetime::Singleton)
        .As<Platform::Net::IPlayerAdmission>();
    builder
        .RegisterFactory<GameServicesSessionLocator>(
            [](Platform::Di::IObjectResolver& resolver) {
                return std::make_shared<GameServicesSessionLocator>(
                    resolver.Resolve<Platform::Services::ISessionDirectory>());
            },
            Lifetime::Singleton)
        .As<Platform::Net::ISessionLocator>();
    Platform::Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, options);
}

}  // namespace Game::Multiplayer
