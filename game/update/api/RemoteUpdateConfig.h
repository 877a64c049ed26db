#pragma once

#include <string>

#include "Platform/Engine/EngineEnums.h"
#include "Platform/Json/Members.h"

namespace Game::Update {

// The update file: the newest version per platform, as the configuration storage
// publishes it at <ConfigsS3BucketUri>/<environment in lower case>/update_config.json.
struct RemoteUpdateConfig {
    std::string IOSAppVersion;
    std::string AndroidAppVersion;
    std::string WindowsAppVersion;

    // The member of the running platform, the same one AppUpdateConfig::GetAppVersion
    // reads for this build: desktop players and editors, the Windows Store player and the
    // Linux server "WindowsAppVersion", iPhone "IOSAppVersion", Android
    // "AndroidAppVersion". Throws std::runtime_error for any other platform.
    static const char* KeyFor(Platform::Engine::RuntimePlatform platform);
    const std::string& GetAppVersion(Platform::Engine::RuntimePlatform platform) const;
};

KORVO_JSON_MEMBERS(RemoteUpdateConfig, Platform::Json::Member("IOSAppVersion", &RemoteUpdateConfig::IOSAppVersion),
                   Platform::Json::Member("AndroidAppVersion", &RemoteUpdateConfig::AndroidAppVersion),
                   Platform::Json::Member("WindowsAppVersion", &RemoteUpdateConfig::WindowsAppVersion))

}  // namespace Game::Update
