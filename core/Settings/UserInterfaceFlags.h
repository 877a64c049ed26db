#pragma once

#include "core/Settings/SettingsFlags.h"

namespace Runtime::Settings {

// The user-interface layers that are hidden.
enum class UserInterfaceFlags {
    None = 0,
    DisableTowerUI = 1,
    DisableWorldUI = 2,
    DisableHUDUI = 4,
    DisableMainUI = 8,
    DisableTopmostUI = 16,
};

template <>
struct IsSettingsFlags<UserInterfaceFlags> : std::true_type {};

}  // namespace Runtime::Settings
