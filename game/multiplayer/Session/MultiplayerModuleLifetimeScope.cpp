#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"

#include "Platform/Net/NetworkSettings.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "base/math/Random.h"
#include "game/multiplayer/Avatar/ServerAvatarHandItemOwnership.h"
#include "game/multiplayer/Economy/ServerStudentEconomy.h"
#include "game/multiplayer/Gameplay/NetworkPlayerGridService.h"
#include "game/multiplayer/Gameplay/ServerCurrencyChangeService.h"
#include "game/multiplayer/Gameplay/ServerPlayerMetadataProvider.h"
#include "game/multiplayer/Session/GameClientGameServicesService.h"
#include "game/multiplayer/Session/GameServicesPlayerAdmission.h"
#include "game/multiplayer/Session/GameServicesSessionLocator.h"
#include "game/multiplayer/Session/LocalClientJoinWorldStateProvider.h"
#include "game/multiplayer/Session/MultiplayerApplicationSettingsService.h"
#include "game/multiplayer/Session/MultiplayerDisconnectionService.h"
#include "game/multiplayer/Session/MultiplayerGameStarter.h"
#include "game/multiplayer/Session/MultiplayerMatchServices.h"
#include "game/multiplayer/Session/MultiplayerNetworkRunner.h"
#include "game/multiplayer/Session/NetworkQualityCheckerService.h"
#include "game/multiplayer/Session/NetworkRunnerBootstrapper.h"
#include "game/multiplayer/Spawning/MultiplayerPlayerSpawner.h"
#include "game/multiplayer/Spawning/NetworkInstanceProvider.h"
#include "game/multiplayer/Spawning/SceneNetworkObjectRegistry.h"
#include "game/multiplayer/Spawning/TowerSpawnPositionManager.h"
#include "game/multiplayer/api/BooleanChangeEventArgs.h"
#include "game/multiplayer/api/ConnectionStatusEventArgs.h"
#include "game/multiplayer/api/GameServerInfo.h"
#include "game/multiplayer/api/JoinGameWorldStateEventArgs.h"
#include "game/multiplayer/api/NetworkPlayerDataSentEventArgs.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"

namespace Game::Multiplayer {

Platform::Engine::GameObject& MultiplayerModuleLifetimeScope::DefaultRunnerBootstrapper(
    Platform::Engine::Transform* parent) {
    Platform::Engine::Scene* scene =
        parent ? parent->GetGameObject().GetScene() : Platform::Engine::Engine::Current().Scenes().GetActiveScene();
    if (!scene) throw std::logic_error("No scene to place a network runner bootstrapper in");
    Platform::Engine::GameObject& object = scene->CreateGameObject("NetworkRunnerBootstrapper", parent);
    // The runner first: the bootstrapper takes it from its object when injected.
    object.AddComponent<MultiplayerNetworkRunner>();
    object.AddComponent<NetworkRunnerBootstrapper>();
    return object;
}

void MultiplayerModuleLifetimeScope::Install(Platform::Di::ContainerBuilder& builder,
                                             const Platform::Bus::MessageBusOptions& options) {
    using Platform::Di::Lifetime;
    // 1. The run's session configurations.
    builder.Register<MultiplayerApplicationSettingsService>(Lifetime::Singleton)
        .As<IMultiplayerApplicationSettingsService>();
    // 2. The scene's assets. A scene without one registers none: whoever needs it then
    // fails naming it.
    if (multiplayerLocalizationDatabase) builder.RegisterInstance(multiplayerLocalizationDatabase);
    if (multiplayerConfiguration) builder.RegisterInstance(multiplayerConfiguration);
    if (serverRetryConfig) builder.RegisterInstance(serverRetryConfig);
    if (towerSpawnPositions) builder.RegisterInstance(towerSpawnPositions);
    builder.RegisterInstance(characterReplicationSettings ? characterReplicationSettings
                                                          : std::make_shared<CharacterReplicationSettings>());
    if (worldServicesConfig) builder.RegisterInstance(worldServicesConfig);
    if (networkSettings) builder.RegisterInstance(networkSettings);
    // How far a character's owner may raise its attributes on the server.
    builder.RegisterInstance(clientAuthoredAttributeLimits ? clientAuthoredAttributeLimits
                                                           : std::make_shared<ClientAuthoredAttributeLimits>());
    // 3. Entry points: the round-trip check, and the server's index of the player
    // characters, ticked every frame, which the characters' interest activators ask.
    builder.RegisterEntryPoint<NetworkQualityCheckerService>();
    builder.RegisterEntryPoint<NetworkPlayerGridService>().As<INetworkPlayerGridService>();
    // 4. The game-services step of the join.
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
    // 5. The module's events.
    Platform::Bus::RegisterMessageBroker<NetworkPlayerDataSentEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<NetworkPlayerLeftEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<PendingNetworkPlayerAddedEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<ConnectionStatusEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<UpdateBackfillEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<ServerInfoChangeEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<JoinGameWorldStateEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<BooleanChangeRequestEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<BooleanChangeEventArgs>(builder, options);
    // 6. The join handler.
    builder.Register<MultiplayerGameStarter>(Lifetime::Singleton)
        .As<Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                Game::Startup::JoinGameWorldRequestOutput>>();
    // 7. Each resolution is a new start attempt on its own object and runner; the scene owns it.
    auto bootstrapperTemplate = runnerBootstrapperTemplate ? runnerBootstrapperTemplate : DefaultRunnerBootstrapper;
    Platform::Engine::Transform* container = runnerBootstrapperContainer;
    builder.RegisterFactory<INetworkRunnerBootstrapper>(
        [bootstrapperTemplate, container](Platform::Di::IObjectResolver& resolver) {
            Platform::Engine::GameObject& object = bootstrapperTemplate(container);
            resolver.InjectGameObject(object);
            auto* bootstrapper = object.GetComponent<INetworkRunnerBootstrapper>();
            if (!bootstrapper) throw std::logic_error("The bootstrapper template has no INetworkRunnerBootstrapper");
            return std::shared_ptr<INetworkRunnerBootstrapper>(std::shared_ptr<void>(), bootstrapper);
        },
        Lifetime::Transient);
    // 8. The session's singletons. The tower slots are shuffled with the game's random
    // source when there is one; the registry hands the scenes' networked objects to each
    // session at its ready event.
    builder
        .RegisterFactory<TowerSpawnPositionManager>(
            [](Platform::Di::IObjectResolver& resolver) {
                std::shared_ptr<Base::Math::Random> random = resolver.TryResolve<Base::Math::Random>();
                if (!random) random = std::make_shared<Base::Math::Random>();
                return std::make_shared<TowerSpawnPositionManager>(resolver.Resolve<TowerSpawnPositions>(), random);
            },
            Lifetime::Singleton)
        .As<ITowerSpawnPositionManager>();
    // Made at the build, as entry points: each hears its events (a spawn before the join's
    // wait, the first Joined, the first ready session) from the start.
    builder.RegisterEntryPoint<LocalClientJoinWorldStateProvider>().As<ILocalClientJoinWorldProvider>();
    builder
        .RegisterFactory<ServerCurrencyChangeService>(
            [](Platform::Di::IObjectResolver& resolver) {
                return std::make_shared<ServerCurrencyChangeService>(resolver);
            },
            Lifetime::Singleton)
        .As<Game::Economy::IAdminCurrencyChangeService>();
    builder
        .RegisterFactory<SceneNetworkObjectRegistry>(
            [](Platform::Di::IObjectResolver& resolver) {
                return std::make_shared<SceneNetworkObjectRegistry>(
                    resolver.Resolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>());
            },
            Lifetime::Singleton)
        .As<ISceneNetworkObjectRegistry>();
    // The server's charges for its students, made at the build so that it hears the first
    // ready session.
    builder.RegisterEntryPoint<ServerStudentEconomy>().As<IServerStudentEconomy>();
    // What the server lets each character carry, which the avatar's reskin asks; made at the
    // build too, for the same event. A client decides nothing and carries what looks name.
    builder.RegisterEntryPoint<ServerAvatarHandItemOwnership>().AsSelf().As<Game::Avatar::IAvatarHandItemOwnership>();
    builder.RegisterEntryPoint<MultiplayerMatchInfoProvider>().As<IMultiplayerMatchInfoProvider>();
    builder.RegisterEntryPoint<MultiplayerDisconnectionService>().As<IMultiplayerDisconnectionService>();
    builder.Register<MultiplayerMatchJoinService>(Lifetime::Singleton).As<IMultiplayerMatchJoinService>();
    // 9. The scene's components: the server's player spawner, the provider of every
    // networked object's instance and the players' metadata.
    Platform::Di::RegisterComponentInHierarchy<MultiplayerPlayerSpawner>(builder, false)
        .As<IMultiplayerPlayerSpawner>();
    Platform::Di::RegisterComponentInHierarchy<NetworkInstanceProvider>(builder, false)
        .As<Platform::Net::INetworkObjectProvider>();
    Platform::Di::RegisterComponentInHierarchy<ServerPlayerMetadataProvider>(builder, false)
        .As<IGlobalPlayerMetadataProvider>();
}

}  // namespace Game::Multiplayer
