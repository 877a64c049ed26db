#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::Startup {

// When the tower refresh on regaining focus is switched off (flags, stored as a number).
enum class ApplicationFocusFlags : int { None = 0, DisableInTestingMode = 1, DisableInEditor = 2 };

KORVO_ENUM_FLAGS(ApplicationFocusFlags)

}  // namespace Game::Startup
