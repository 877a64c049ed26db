/*
 * Carries the platform's recommendations between JSON and the game, with every field optional.
 * LumenspireStackRuntimeRecommendationInfo reads it from the stack, copies the list into a queue
 * in the same order and takes over the intent.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/LumenspireStackNextRecommendedStepType.h"
#include "game/platformdata/api/LumenspireStackRecommendedStandard.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StandardBasedStudentRecommendationsIntent.h"

namespace Game::PlatformData {

// The platform's recommended next standards, in its order of preference.
class LumenspireStackNextRecommendedSteps {
public:
    std::optional<Game::PlatformData::StandardBasedStudentRecommendationsIntent> Intent;
    std::optional<Game::PlatformData::LumenspireStackNextRecommendedStepType> Type;
    // An absent and an empty list have the same effect there: nothing is queued and the first
    // standard not yet completed is used instead.
    std::optional<std::vector<Game::PlatformData::LumenspireStackRecommendedStandard>> Recommendations;
};

KORVO_RECORD_JSON(LumenspireStackNextRecommendedSteps,
    Platform::Json::Member("intent", &LumenspireStackNextRecommendedSteps::Intent),
    Platform::Json::Member("type", &LumenspireStackNextRecommendedSteps::Type),
    Platform::Json::Member("recommendations", &LumenspireStackNextRecommendedSteps::Recommendations))

}  // namespace Game::PlatformData
