#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/LumenspireStackGrade.h"
#include "game/platformdata/api/LumenspireStackNextRecommendedSteps.h"
#include "game/platformdata/api/LumenspireStackRewards.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentBalance.h"

namespace Game::PlatformData {

// One student's learning stack in one subject, as the platform sends it: grades in the
// platform's order (top grade first), recommendations, rewards, the balance and the
// checksum that the next download sends back. The tower's reading of it is its own.
class LumenspireStack {
public:
    std::optional<std::vector<Game::PlatformData::LumenspireStackGrade>> Grades;
    std::optional<std::int32_t> DefaultPointsPerBlock;
    std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps> NextRecommendedSteps;
    std::optional<Game::PlatformData::StudentBalance> StudentBalance;
    std::optional<Game::PlatformData::LumenspireStackRewards> AllRewards;
    std::optional<Game::PlatformData::LumenspireStackRewards> MasteryRewards;
    std::optional<std::string> Checksum;
};

KORVO_RECORD_JSON(LumenspireStack,
    Platform::Json::Member("grades", &LumenspireStack::Grades),
    Platform::Json::Member("defaultPointsPerBlock", &LumenspireStack::DefaultPointsPerBlock),
    Platform::Json::Member("nextRecommendedSteps", &LumenspireStack::NextRecommendedSteps),
    Platform::Json::Member("studentBalance", &LumenspireStack::StudentBalance),
    Platform::Json::Member("allRewards", &LumenspireStack::AllRewards),
    Platform::Json::Member("masteryRewards", &LumenspireStack::MasteryRewards),
    Platform::Json::Member("checksum", &LumenspireStack::Checksum))

}  // namespace Game::PlatformData
