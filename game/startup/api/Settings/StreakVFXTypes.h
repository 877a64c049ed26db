#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::Startup {

// Which learning-streak effects the towers show; both is Dragons | Lightning (3).
enum class StreakVFXTypes {
    None = 0,
    Dragons = 1,
    Lightning = 2,
};

KORVO_ENUM_FLAGS(StreakVFXTypes)

}  // namespace Game::Startup
