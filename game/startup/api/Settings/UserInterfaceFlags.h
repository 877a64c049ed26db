#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::Startup {

// The user-interface layers that are hidden.
enum class UserInterfaceFlags {
    None = 0,
    DisableTowerUI = 1,
    DisableWorldUI = 2,
    DisableHUDUI = 4,
    DisableMainUI = 8,
    DisableTopmostUI = 16,
};

KORVO_ENUM_FLAGS(UserInterfaceFlags)

}  // namespace Game::Startup
