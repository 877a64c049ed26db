#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EngineEnums.h"
#include "base/results/APIResponse.h"
#include "game/gameservices/api/IStorageService.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/GameLoad/IAppUpdateService.h"
#include "game/startup/api/GameLoad/IGameServices.h"
#include "game/ui/api/ILoadingPopup.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/update/api/UpdateCheckEventArgs.h"

namespace Game::Update {

// Whether this build may still be played: the update file's version for the running
// platform against this build's (AppUpdateConfig). A dedicated server never checks, nor
// does a platform without a store page to update from (the Linux players): both answer
// UpToDate at once, the latter with a log line. Otherwise the outcome is published as
// UpdateCheckEventArgs and awaited (the update popup holds the call while it shows) and
// then returned; every failure, cancellation included, is a failed response and nothing
// is published. The loading popup, when the scope has one, shows the check and is always
// dismissed last.
class ForceUpdateService final : public Game::Startup::IAppUpdateService {
public:
    using Response = Base::Results::APIResponse<Game::Startup::UpdateCheckResult>;

    explicit ForceUpdateService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<Response> CheckIfUpdateRequiredAsync(
        Platform::Async::CancellationToken cancellation) override;

    // Whether fetched is newer than current, both dot-separated versions compared part by
    // part as signed 32-bit integers up to the shorter one's count (extra parts are
    // ignored). A part that is needed and is not a number (an empty one included) throws
    // Base::Utils::FormatException.
    static bool IsAppVersionNewer(const std::string& currentVersion, const std::string& fetchedVersion);
    // <configsBucketUri>/<environment in lower case>/update_config.json. Throws
    // std::invalid_argument for a blank environment name or one that is not made of
    // letters, digits, "-" and "_" (it becomes part of the address).
    static std::string UpdateFileUrl(const std::string& configsBucketUri, const std::string& environmentName);

private:
    bool HasStorePage(Platform::Engine::RuntimePlatform platform) const;
    Platform::Async::Task<Game::Startup::UpdateCheckResult> GetUpdateCheckResultAsync(
        Platform::Engine::RuntimePlatform platform, Platform::Async::CancellationToken cancellation);

    std::shared_ptr<Game::Startup::AppUpdateConfig> _appUpdateConfig;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<UpdateCheckEventArgs>> _updateCheckPublisher;
    std::shared_ptr<Game::GameServices::IStorageService> _storageService;
    std::shared_ptr<Game::Startup::IGameServices> _gameServices;
    std::shared_ptr<Game::UI::ILoadingPopup> _loadingPopup;  // none without a screen
    std::shared_ptr<Game::UI::LocalizationDatabase> _localizationDatabase;
    std::shared_ptr<Game::PlatformData::CloudConfig> _cloudConfig;
    std::string _loadingPopupOperationId;
};

}  // namespace Game::Update
