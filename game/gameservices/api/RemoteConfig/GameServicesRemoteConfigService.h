#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Services/IRemoteConfig.h"
#include "game/gameservices/api/RemoteConfig/IRemoteConfigService.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/GameLoad/IGameServices.h"

namespace Game::GameServices {

// IRemoteConfigService on the backend's remote configuration, fetched anew at every
// call after the shared game-services start. The key is worked out once that start is
// over, so a version-bound value is read under its production key however early the call.
class GameServicesRemoteConfigService final : public IRemoteConfigService {
public:
    // Resolves IGameServices, the update configuration and the backend's remote config.
    explicit GameServicesRemoteConfigService(Platform::Di::IObjectResolver& resolver);

    std::string GetFinalKey(const std::string& key, bool isAppVersionBased) const override;
    Platform::Async::Task<Base::Results::APIResponse<Platform::Json::Document>> FetchRemoteConfigDocumentAsync(
        std::string key, bool isAppVersionBased, Platform::Async::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<Game::Startup::IGameServices> _gameServices;
    std::shared_ptr<Game::Startup::AppUpdateConfig> _appUpdateConfig;
    std::shared_ptr<Platform::Services::IRemoteConfig> _remoteConfig;
};

}  // namespace Game::GameServices
