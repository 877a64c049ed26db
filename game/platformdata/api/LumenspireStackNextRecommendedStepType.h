#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::PlatformData {

// What the platform's recommended next steps point at.
enum class LumenspireStackNextRecommendedStepType { Standard = 0 };

KORVO_JSON_ENUM(LumenspireStackNextRecommendedStepType,
                {LumenspireStackNextRecommendedStepType::Standard, "standard"})

}  // namespace Game::PlatformData
