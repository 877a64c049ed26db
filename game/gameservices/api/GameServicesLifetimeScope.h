#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Services/EmbeddedServicesOptions.h"
#include "base/files/FileReaderConfig.h"
#include "game/auth/api/AuthenticationConfig.h"
#include "game/gameservices/api/MultiplayerUntrackedConfiguration.h"
#include "game/startup/api/Startup/ModuleLifetimeScope.h"

namespace Game::GameServices {

// The game-services module: reads the environment file and registers the backend and
// every game-services adapter. Registered, in this order:
//   the MultiplayerUntrackedConfiguration (instance);
//   the embedded backend (one object as IServicesCore, IPlayerAuthentication, ICloudSave,
//     IRemoteConfig, ICloudCode and IEconomy), unless a backend is registered already;
//   GameServicesAuthenticationService as IAuthenticationService; GameServicesCloudSave
//   as IDataPersistence; GameServicesInitializer as IGameServices;
//   GameServicesRemoteConfigService as IRemoteConfigService;
//   GameServicesServerTimeService as IServerTimeService; GameServicesEconomyService as
//   itself (singletons);
//   GameServicesPlayerNameService (entry point that starts).
class GameServicesLifetimeScope : public Game::Startup::ModuleLifetimeScope {
public:
    // The embedded backend's settings, wired by the scene; null: the
    // EmbeddedServicesOptions registered in the container.
    std::shared_ptr<Platform::Services::EmbeddedServicesOptions> ServicesOptions;
    // The limits of the environment file's read (its wait and its size).
    Base::Files::FileReaderConfig ReaderConfig;

    // Raises std::runtime_error when the environment file cannot give an environment: the
    // start-up ends there.
    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) override;

    // The embedded backend's settings for the user pool of the authentication settings:
    // its data under the engine's persistent data folder ("GameServices"), the fixture,
    // and every provider name the game signs in with (the e-mail users' and each federated
    // provider's) mapped to the user pool's issuer with the app client ids whose ID tokens
    // sign in under it (a federated provider's own client id, else the e-mail users').
    static Platform::Services::EmbeddedServicesOptions MakeServicesOptions(
        const Game::Auth::AuthenticationConfig& authentication, const std::string& userPoolIssuer,
        const std::filesystem::path& fixturePath);

    // The environment file under the streaming-assets folder, read with the shipped-file
    // reader's bounded wait (StreamingAssetsEnvironment); adds the breadcrumb
    // "Environment loaded: " + the environment.
    static std::shared_ptr<MultiplayerUntrackedConfiguration> LoadMultiplayerUntrackedConfigAsset(
        const Base::Files::FileReaderConfig& readerConfig);
};

}  // namespace Game::GameServices
