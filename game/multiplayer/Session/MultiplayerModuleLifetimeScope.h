#pragma once

#include <functional>
#include <memory>

#include "Platform/Engine/Fwd.h"
#include "Platform/Net/Fwd.h"

#include "game/multiplayer/api/Character/ClientAuthoredAttributeLimits.h"
#include "game/multiplayer/api/CharacterReplicationSettings.h"
#include "game/multiplayer/api/GameServerRetryConfig.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"
#include "game/multiplayer/api/MultiplayerLocalizationDatabase.h"
#include "game/multiplayer/api/TowerSpawnPositions.h"
#include "game/multiplayer/api/WorldServicesConfig.h"
#include "game/startup/api/Startup/ModuleLifetimeScope.h"

namespace Game::Multiplayer {

// The multiplayer module, in the multiplayer scene. Install registers, in this order:
//   MultiplayerApplicationSettingsService as IMultiplayerApplicationSettingsService (singleton);
//   the scene's assets as instances: MultiplayerLocalizationDatabase, MultiplayerConfigurations,
//     GameServerRetryConfig, TowerSpawnPositions, WorldServicesConfig (each one the scene set),
//     CharacterReplicationSettings and ClientAuthoredAttributeLimits (the scene's, else the defaults);
//   the entry points NetworkQualityCheckerService and NetworkPlayerGridService (also as
//     INetworkPlayerGridService);
//   IGameServicesService (scoped), a GameClientGameServicesService made with the container, and
//     the session runner's admission and session locator over the game services;
//   the brokers of the module's events (NetworkPlayerDataSentEventArgs, NetworkRunnerReadyEventArgs,
//     NetworkPlayerLeftEventArgs, PendingNetworkPlayerAddedEventArgs, ConnectionStatusEventArgs,
//     UpdateBackfillEventArgs, ServerInfoChangeEventArgs, JoinGameWorldStateEventArgs,
//     BooleanChangeRequestEventArgs, BooleanChangeEventArgs);
//   MultiplayerGameStarter (singleton) as the JoinGameWorldRequestInput handler;
//   INetworkRunnerBootstrapper (transient): a fresh copy of runnerBootstrapperTemplate under
//     runnerBootstrapperContainer, injected, per session start attempt;
//   the session's singletons behind their interfaces: TowerSpawnPositionManager,
//     LocalClientJoinWorldStateProvider, ServerCurrencyChangeService, SceneNetworkObjectRegistry,
//     ServerStudentEconomy (an entry point, as IServerStudentEconomy), ServerAvatarHandItemOwnership
//     (an entry point, also as IAvatarHandItemOwnership), MultiplayerMatchInfoProvider,
//     MultiplayerDisconnectionService, MultiplayerMatchJoinService;
//   the scene's MultiplayerPlayerSpawner as IMultiplayerPlayerSpawner, NetworkInstanceProvider
//     as the session's INetworkObjectProvider and ServerPlayerMetadataProvider as
//     IGlobalPlayerMetadataProvider.
class MultiplayerModuleLifetimeScope final : public Game::Startup::ModuleLifetimeScope {
public:
    std::shared_ptr<MultiplayerConfigurations> multiplayerConfiguration;
    std::shared_ptr<MultiplayerLocalizationDatabase> multiplayerLocalizationDatabase;
    std::shared_ptr<GameServerRetryConfig> serverRetryConfig;
    std::shared_ptr<TowerSpawnPositions> towerSpawnPositions;
    std::shared_ptr<WorldServicesConfig> worldServicesConfig;
    std::shared_ptr<CharacterReplicationSettings> characterReplicationSettings;
    // The network layer's settings every runner of the module takes; without them, the
    // layer's defaults.
    std::shared_ptr<Platform::Net::NetworkSettings> networkSettings;
    // None: the defaults.
    std::shared_ptr<ClientAuthoredAttributeLimits> clientAuthoredAttributeLimits;
    // Builds one start attempt's object (a bootstrapper and its runner) under the parent;
    // none: the standard one, with the runner's own transport.
    std::function<Platform::Engine::GameObject&(Platform::Engine::Transform* parent)> runnerBootstrapperTemplate;
    // The parent of each copy; none: the active scene's root.
    Platform::Engine::Transform* runnerBootstrapperContainer = nullptr;

    // The standard bootstrapper object: MultiplayerNetworkRunner, then NetworkRunnerBootstrapper.
    static Platform::Engine::GameObject& DefaultRunnerBootstrapper(Platform::Engine::Transform* parent);

    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) override;
};

}  // namespace Game::Multiplayer
