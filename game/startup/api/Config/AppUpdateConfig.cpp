/*
 * Picks the version or store page that belongs to a runtime platform. The overloads without an
 * argument ask the engine for the platform and forward to those that take one, so the choice
 * itself is made in just two switches. The strings are returned as configured, an empty one
 * included; only a platform without a case throws.
 */
#include "game/startup/api/Config/AppUpdateConfig.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/Application.h"
#include "base/utils/CompositeFormat.h"

namespace Game::Startup {

using Platform::Engine::RuntimePlatform;

std::string AppUpdateConfig::GetAppVersion() const {
    return GetAppVersion(Platform::Engine::Application::GetPlatform());
}

std::string AppUpdateConfig::GetAppVersion(RuntimePlatform platform) const {
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::LinuxEditor:
        case RuntimePlatform::WSAPlayerX64:
        case RuntimePlatform::LinuxServer:
            return WindowsAppVersion;
        case RuntimePlatform::IPhonePlayer:
            return IOSAppVersion;
        case RuntimePlatform::Android:
            return AndroidAppVersion;
        // A platform without a case of its own fails here at run time instead of reporting another
        // platform's version.
        default:
            throw std::runtime_error(Base::Utils::CompositeFormat::Format(
                "Trying to get app version of an unaccounted platform: {0}", Platform::Engine::ToString(platform)));
    }
}

std::string AppUpdateConfig::GetURL() const { return GetURL(Platform::Engine::Application::GetPlatform()); }

std::string AppUpdateConfig::GetURL(RuntimePlatform platform) const {
    // The list is shorter than the one in GetAppVersion: LinuxPlayer, LinuxEditor and LinuxServer
    // get a version there but throw here, so a caller on Linux has to expect the exception.
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::WSAPlayerX64:
            return WindowsStoreUrl;
        case RuntimePlatform::IPhonePlayer:
            return AppStoreUrl;
        case RuntimePlatform::Android:
            return PlayStoreUrl;
        default:
            throw std::runtime_error(Base::Utils::CompositeFormat::Format(
                "Trying to get app url of an unaccounted platform: {0}", Platform::Engine::ToString(platform)));
    }
}

std::string AppUpdateConfig::GetAppVersionWithoutDots() const {
    return GetAppVersionWithoutDots(Platform::Engine::Application::GetPlatform());
}

std::string AppUpdateConfig::GetAppVersionWithoutDots(RuntimePlatform platform) const {
    std::string version = GetAppVersion(platform);
    // std::remove only moves the kept characters forward and returns their new end; erase then
    // cuts the leftover tail. The result does not identify a version uniquely: 1.4.2 and 14.2 both
    // give 142.
    version.erase(std::remove(version.begin(), version.end(), '.'), version.end());
    return version;
}

// Overwrites all three version fields without checking the text; the store pages and the timeout
// stay as they are.
void AppUpdateConfig::SetAppVersion(const std::string& appVersion) {
    IOSAppVersion = appVersion;
    AndroidAppVersion = appVersion;
    WindowsAppVersion = appVersion;
}

}  // namespace Game::Startup
