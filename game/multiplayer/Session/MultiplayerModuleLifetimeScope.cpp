#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/SceneRegistrations.h"
#include "game/multiplayer/Gameplay/ServerCurrencyChangeService.h"
#include "game/multiplayer/Gameplay/ServerPlayerMetadataProvider.h"
#include "game/multiplayer/Session/GameClientGameServicesService.h"
#include "game/multiplayer/Session/GameServicesPlayerAdmission.h"
#include "game/multiplayer/Session/GameServicesSessionLocator.h"
#include "game/multiplayer/Session/MultiplayerApplicationSettingsService.h"
#include "game/multiplayer/api/BooleanChangeEventArgs.h"
#include "game/multiplayer/api/GameServerInfo.h"
#include "game/multiplayer/api/NetworkPlayerDataSentEventArgs.h"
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
    // Step 5, the world services' events.
    Platform::Bus::RegisterMessageBroker<NetworkPlayerDataSentEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<ServerInfoChangeEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<BooleanChangeRequestEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<BooleanChangeEventArgs>(builder, options);
    // Step 8, the world services' singletons.
    if (worldServicesConfig) builder.RegisterInstance(worldServicesConfig);
    builder
        .RegisterFactory<ServerCurrencyChangeService>(
            [](Platform::Di::IObjectResolver& resolver) {
                return std::make_shared<ServerCurrencyChangeService>(resolver);
            },
            Lifetime::Singleton)
        .As<Game::Economy::IAdminCurrencyChangeService>();
    // Step 9, the world services' scene components.
    Platform::Di::RegisterComponentInHierarchy<ServerPlayerMetadataProvider>(builder, false)
        .As<IGlobalPlayerMetadataProvider>();
}

}  // namespace Game::Multiplayer
