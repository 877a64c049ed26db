/*
 * Declares the module's types by name, so that headers using them just by pointer or reference
 * need not include their definitions. Code that creates one, reads its members or derives from it
 * still needs the full header.
 */
#pragma once

namespace Game::Multiplayer {

struct MultiplayerBuildConfiguration;
struct MultiplayerConfigurations;
struct GameServerRetryConfig;
struct MultiplayerLocalizationDatabase;
struct TowerSpawnPositions;
struct WorldServicesConfig;
struct CharacterReplicationSettings;
struct NetworkPlayerDataSentEventArgs;
struct GameServerInfo;
struct ServerInfoChangeEventArgs;
struct BooleanChangeRequestEventArgs;
struct BooleanChangeEventArgs;
class NetworkKeysUtils;
class IGlobalPlayerMetadataProvider;
class IMultiplayerPlayerSpawner;
struct MultiplayerTicket;
struct MultiplayerMatchInfo;
class MultiplayerErrorCodes;
class MultiplayerOperationException;
// The parameter list has to match the definition's.
template <typename T>
class MultiplayerOperationResult;
class IMultiplayerApplicationSettingsService;
class IGameServicesService;
class NetworkRunnerReadyEventArgs;
class INetworkRegistrable;
class ISceneNetworkObjectRegistry;
class IMultiplayerPlayerSpawner;
class ITowerSpawnPositionManager;
struct TowerSpawnSlot;
class NetworkObjectComponent;
class CompositeSubscriberNetworkComponent;
class MultiplayerAwareComponent;
class NetworkObjectSpawnPublisher;
class MultiplayerUtilities;
// A scoped enum declared without an underlying type uses int, so it is already complete here, and
// its definition must keep int.
enum class NetworkMode;
enum class NetworkRole;

// The implementation's, for the composition root.
class SinglePlayerModuleLifetimeScope;
class SinglePlayerSpawnerService;
class MultiplayerModuleLifetimeScope;

}  // namespace Game::Multiplayer
