#pragma once

#include <string>

#include "Platform/Engine/EngineEnums.h"
#include "Platform/Json/Members.h"

namespace Game::Startup {

// This build's version per platform and the store pages (content/config/AppUpdateConfig.json).
// Versions are dot-separated decimal numbers.
struct AppUpdateConfig {
    // Seconds, handed to the storage download of the update file.
    int UpdateCheckRequestTimeout = 10;
    std::string IOSAppVersion;
    std::string AndroidAppVersion;
    std::string WindowsAppVersion;
    std::string AppStoreUrl;
    std::string PlayStoreUrl;
    std::string WindowsStoreUrl;

    // The version of the running platform (the engine's). Desktop players and editors,
    // the Windows Store player and the Linux server use WindowsAppVersion. Throws
    // std::runtime_error "Trying to get app version of an unaccounted platform: {0}".
    std::string GetAppVersion() const;
    std::string GetAppVersion(Platform::Engine::RuntimePlatform platform) const;
    // The store page; the Linux platforms and the servers have none. Throws
    // std::runtime_error "Trying to get app url of an unaccounted platform: {0}".
    std::string GetURL() const;
    std::string GetURL(Platform::Engine::RuntimePlatform platform) const;
    // 1.4.2 gives 142.
    std::string GetAppVersionWithoutDots() const;
    std::string GetAppVersionWithoutDots(Platform::Engine::RuntimePlatform platform) const;
    // Authoring: the same version for every platform.
    void SetAppVersion(const std::string& appVersion);
};

KORVO_JSON_MEMBERS(AppUpdateConfig,
                   Platform::Json::Member("UpdateCheckRequestTimeout", &AppUpdateConfig::UpdateCheckRequestTimeout),
                   Platform::Json::Member("IOSAppVersion", &AppUpdateConfig::IOSAppVersion),
                   Platform::Json::Member("AndroidAppVersion", &AppUpdateConfig::AndroidAppVersion),
                   Platform::Json::Member("WindowsAppVersion", &AppUpdateConfig::WindowsAppVersion),
                   Platform::Json::Member("AppStoreUrl", &AppUpdateConfig::AppStoreUrl),
                   Platform::Json::Member("PlayStoreUrl", &AppUpdateConfig::PlayStoreUrl),
                   Platform::Json::Member("WindowsStoreUrl", &AppUpdateConfig::WindowsStoreUrl))

}  // namespace Game::Startup
