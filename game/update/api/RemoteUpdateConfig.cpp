/*
 * Finds the version that applies to a platform. KeyFor turns the platform into a JSON member name
 * and GetAppVersion picks the field by that name, so the grouping of platforms is kept in one
 * switch.
 */
#include "game/update/api/RemoteUpdateConfig.h"

#include <stdexcept>
#include <string_view>

#include "base/utils/CompositeFormat.h"

namespace Game::Update {

using Platform::Engine::RuntimePlatform;

const char* RemoteUpdateConfig::KeyFor(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::LinuxEditor:
        case RuntimePlatform::WSAPlayerX64:
        case RuntimePlatform::LinuxServer:
            return "WindowsAppVersion";
        case RuntimePlatform::IPhonePlayer:
            return "IOSAppVersion";
        case RuntimePlatform::Android:
            return "AndroidAppVersion";
        // An unlisted platform fails here and does not fall back to the Windows version.
        default:
            throw std::runtime_error(Base::Utils::CompositeFormat::Format(
                "Trying to get app version of an unaccounted platform: {0}", Platform::Engine::ToString(platform)));
    }
}

const std::string& RemoteUpdateConfig::GetAppVersion(RuntimePlatform platform) const {
    // As a string_view, the key is compared by its text; two const char pointers would be compared
    // by address.
    const std::string_view key = KeyFor(platform);
    if (key == "IOSAppVersion") return IOSAppVersion;
    if (key == "AndroidAppVersion") return AndroidAppVersion;
    // Reached for "WindowsAppVersion". A new key in KeyFor would end up here too unless it gets
    // its own line above.
    return WindowsAppVersion;
}

}  // namespace Game::Update
