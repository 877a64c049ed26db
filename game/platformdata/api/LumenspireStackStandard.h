/*
 * Holds one standard as the platform sends it, together with the student's progress. The grade
 * collects pointers to these objects and adds up their XP, while UpdateMasteryOutput changes the
 * state, XP and app data in place.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/platformdata/api/LumenspireStackRewards.h"
#include "game/platformdata/api/LumenspireStackStandardState.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StandardBasedSkillsStackDataSources.h"

namespace Game::PlatformData {

// One learning standard of the stack: one tower block, with the student's state on it.
class LumenspireStackStandard {
public:
    std::optional<std::string> Name;
    std::optional<std::string> StandardId;
    // The id the runtime recommendation info passes to the stack to find a standard again.
    std::optional<std::string> PlatformStandardId;
    std::optional<std::string> ThirdPartyLevelId;
    // Unknown is not a learned state, so a standard read without a state is not counted as
    // completed.
    Game::PlatformData::LumenspireStackStandardState State = Game::PlatformData::LumenspireStackStandardState::Unknown;
    // The App part supplies the mastery percentage and completion time; without it the percentage
    // is 0 and there is no completion time.
    std::optional<Game::PlatformData::StandardBasedSkillsStackDataSources> DataSources;
    // Absent rewards add 0 to the total the grade computes.
    std::optional<Game::PlatformData::LumenspireStackRewards> MasteryRewards;
    // After UpdateMasteryOutput this is either 0 or MaxStandardXp, with nothing in between.
    std::int32_t StandardXp = 0;
    std::int32_t MaxStandardXp = 0;
};

KORVO_RECORD_JSON(LumenspireStackStandard,
    Platform::Json::Member("name", &LumenspireStackStandard::Name),
    Platform::Json::Member("standardId", &LumenspireStackStandard::StandardId),
    Platform::Json::Member("platformStandardId", &LumenspireStackStandard::PlatformStandardId),
    Platform::Json::Member("thirdPartyLevelId", &LumenspireStackStandard::ThirdPartyLevelId),
    Platform::Json::Member("state", &LumenspireStackStandard::State),
    Platform::Json::Member("dataSources", &LumenspireStackStandard::DataSources),
    Platform::Json::Member("masteryRewards", &LumenspireStackStandard::MasteryRewards),
    Platform::Json::Member("standardXP", &LumenspireStackStandard::StandardXp),
    Platform::Json::Member("maxStandardXP", &LumenspireStackStandard::MaxStandardXp))

}  // namespace Game::PlatformData
