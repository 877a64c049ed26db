#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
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
#include "game/multiplayer/api/ConnectionStatusEventArgs.h"
#include "game/multiplayer/api/JoinGameWorldStateEventArgs.h"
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
    builder.Register<MultiplayerApplicationSettingsService>(Lifetime::Singleton)
        .As<IMultiplayerApplicationSettingsService>();
    // A scene without an asset registers none: whoever needs it then fails naming it.
    if (multiplayerLocalizationDatabase) builder.RegisterInstance(multiplayerLocalizationDatabase);
    if (multiplayerConfiguration) builder.RegisterInstance(multiplayerConfiguration);
    if (serverRetryConfig) builder.RegisterInstance(serverRetryConfig);
    if (towerSpawnPositions) builder.RegisterInstance(towerSpawnPositions);
    builder.RegisterEntryPoint<NetworkQualityCheckerService>();
    // NetworkPlayerGridService: the player grid's entry point goes here.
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
    Platform::Bus::RegisterMessageBroker<NetworkPlayerLeftEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<PendingNetworkPlayerAddedEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<ConnectionStatusEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<UpdateBackfillEventArgs>(builder, options);
    Platform::Bus::RegisterMessageBroker<JoinGameWorldStateEventArgs>(builder, options);

    builder.Register<MultiplayerGameStarter>(Lifetime::Singleton)
        .As<Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                Game::Startup::JoinGameWorldRequestOutput>>();
    // Each resolution is a new start attempt on its own object and runner; the scene owns it.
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

    // Made at the build, as entry points: each hears its events (a spawn before the join's
    // wait, the first Joined, the first ready session) from the start.
    builder.RegisterEntryPoint<LocalClientJoinWorldStateProvider>().As<ILocalClientJoinWorldProvider>();
    builder.RegisterEntryPoint<MultiplayerMatchInfoProvider>().As<IMultiplayerMatchInfoProvider>();
    builder.RegisterEntryPoint<MultiplayerDisconnectionService>().As<IMultiplayerDisconnectionService>();
    builder.Register<MultiplayerMatchJoinService>(Lifetime::Singleton).As<IMultiplayerMatchJoinService>();
}

}  // namespace Game::Multiplayer
