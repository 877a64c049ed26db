/*
 * Names one recommended standard by its platform id alone; the runtime recommendation info uses
 * that id to find the grade and standard in the stack.
 */
#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One standard the platform recommends next.
class LumenspireStackRecommendedStandard {
public:
    std::optional<std::string> PlatformStandardId;
};

KORVO_RECORD_JSON(LumenspireStackRecommendedStandard,
    Platform::Json::Member("platformStandardId", &LumenspireStackRecommendedStandard::PlatformStandardId))

}  // namespace Game::PlatformData
