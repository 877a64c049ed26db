#pragma once

// Declarations of the area's types for headers that only name them (pointers, references,
// signatures), so that including a header does not pull in every record it mentions.

namespace Game::GameServices {

class CurrencyUtils;
class GameServicesAuthUser;
class GameServicesAuthenticationService;
class GameServicesCloudSave;
class GameServicesEconomyService;
class GameServicesInitializer;
class GameServicesLifetimeScope;
class GameServicesPlayerNameService;
class GameServicesRemoteConfigService;
class GameServicesServerTimeService;
class IDataPersistence;
class IRemoteConfigService;
class IServerTimeService;
class IStorageService;
class KeyedOperationQueue;
struct MultiplayerUntrackedConfiguration;
class S3Storage;
struct StorageConfig;
class StorageTypeRegistry;

}  // namespace Game::GameServices
