#pragma once

#include "core/Settings/SettingsFlags.h"

namespace Runtime::Settings {

// Which learning-streak effects the towers show; both is Dragons | Lightning (3).
enum class StreakVFXTypes {
    None = 0,
    Dragons = 1,
    Lightning = 2,
};

template <>
struct IsSettingsFlags<StreakVFXTypes> : std::true_type {};

}  // namespace Runtime::Settings
