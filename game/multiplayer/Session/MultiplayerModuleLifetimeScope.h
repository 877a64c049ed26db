#pragma once

#include <memory>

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
//     GameServerRetryConfig, TowerSpawnPositions (each one the scene set);
//   the entry point NetworkPlayerGridService (singleton), also as INetworkPlayerGridService;
//   IGameServicesService (scoped), a GameClientGameServicesService made with the container;
//   the brokers of the module's events (NetworkRunnerReadyEventArgs, then the world services'
//     NetworkPlayerDataSentEventArgs, ServerInfoChangeEventArgs, BooleanChangeRequestEventArgs,
//     BooleanChangeEventArgs);
//   TowerSpawnPositionManager as ITowerSpawnPositionManager and SceneNetworkObjectRegistry as
//     ISceneNetworkObjectRegistry (singletons);
//   ServerCurrencyChangeService as IAdminCurrencyChangeService (singleton), with the
//     WorldServicesConfig instance the scene set;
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

    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) override;
};

}  // namespace Game::Multiplayer
