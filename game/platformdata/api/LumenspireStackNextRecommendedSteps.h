#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/LumenspireStackNextRecommendedStepType.h"
#include "game/platformdata/api/LumenspireStackRecommendedStandard.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StandardBasedStudentRecommendationsIntent.h"

namespace Runtime::Records {

// The platform's recommended next standards, in its order of preference.
class LumenspireStackNextRecommendedSteps {
public:
    std::optional<Runtime::Records::StandardBasedStudentRecommendationsIntent> Intent;
    std::optional<Runtime::Records::LumenspireStackNextRecommendedStepType> Type;
    std::optional<std::vector<Runtime::Records::LumenspireStackRecommendedStandard>> Recommendations;
};

KORVO_RECORD_JSON(LumenspireStackNextRecommendedSteps,
    Platform::Json::Member("intent", &LumenspireStackNextRecommendedSteps::Intent),
    Platform::Json::Member("type", &LumenspireStackNextRecommendedSteps::Type),
    Platform::Json::Member("recommendations", &LumenspireStackNextRecommendedSteps::Recommendations))

}  // namespace Runtime::Records
