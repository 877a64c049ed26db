#pragma once

#include "Platform/Json/EnumNames.h"

namespace Runtime::Records {

// What the platform's recommended next steps point at.
enum class LumenspireStackNextRecommendedStepType { Standard = 0 };

KORVO_JSON_ENUM(LumenspireStackNextRecommendedStepType,
                {LumenspireStackNextRecommendedStepType::Standard, "standard"})

}  // namespace Runtime::Records
