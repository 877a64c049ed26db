#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/SceneRegistrations.h"
#include "base/math/Random.h"
#include "game/multiplayer/Gameplay/NetworkPlayerGridService.h"
#include "game/multiplayer/Gameplay/ServerCurrencyChangeService.h"
#include "game/multiplayer/Gameplay/ServerPlayerMetadataProvider.h"
#include "game/multiplayer/Session/GameClientGameServicesService.h"
#include "game/multiplayer/Session/GameServicesPlayerAdmission.h"
#include "game/multiplayer/Session/GameServicesSessionLocator.h"
#include "game/multiplayer/Session/MultiplayerApplicationSettingsService.h"
#include "game/multiplayer/Spawning/MultiplayerPlayerSpawner.h"
#include "game/multiplayer/Spawning/NetworkInstanceProvider.h"
#include "game/multiplayer/Spawning/SceneNetworkObjectRegistry.h"
#include "game/multiplayer/Spawning/TowerSpawnPositionManager.h"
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
    // Step 8, spawning's singletons: the tower slots (shuffled with the game's random
    // source when there is one) and the registry of the scenes' networked objects, which
    // hands them to each session at its ready event.
    builder
        .RegisterFactory<TowerSpawnPositionManager>(
            [](Platform::Di::IObjectResolver& resolver) {
                std::shared_ptr<Base::Math::Random> random = resolver.TryResolve<Base::Math::Random>();
                if (!random) random = std::make_shared<Base::Math::Random>();
                return std::make_shared<TowerSpawnPositionManager>(resolver.Resolve<TowerSpawnPositions>(), random);
            },
            Lifetime::Singleton)
        .As<ITowerSpawnPositionManager>();
    builder
        .RegisterFactory<SceneNetworkObjectRegistry>(
            [](Platform::Di::IObjectResolver& resolver) {
                return std::make_shared<SceneNetworkObjectRegistry>(
                    resolver.Resolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>());
            },
            Lifetime::Singleton)
        .As<ISceneNetworkObjectRegistry>();
    // Step 9, spawning's scene components: the server's player spawner and the provider
    // of every networked object's instance.
    Platform::Di::RegisterComponentInHierarchy<MultiplayerPlayerSpawner>(builder, false)
        .As<IMultiplayerPlayerSpawner>();
    Platform::Di::RegisterComponentInHierarchy<NetworkInstanceProvider>(builder, false)
        .As<Platform::Net::INetworkObjectProvider>();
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
