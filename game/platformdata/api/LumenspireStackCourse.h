/*
 * Models a course as an optional list of domains plus an optional reward, and maps both to JSON
 * together with the inherited name and mastery percentage.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/LumenspireStackBase.h"
#include "game/platformdata/api/LumenspireStackDomain.h"
#include "game/platformdata/api/LumenspireStackRewards.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// A course of a grade: its domains and its reward for mastery.
class LumenspireStackCourse : public LumenspireStackBase {
public:
    // An absent list differs from an empty one: a grade's after-read step throws JsonError when it
    // is missing.
    std::optional<std::vector<Game::PlatformData::LumenspireStackDomain>> Domains;
    // Its currency amounts count towards the MasteryCurrencyReward of the standards below this
    // course.
    std::optional<Game::PlatformData::LumenspireStackRewards> MasteryRewards;
};

KORVO_RECORD_JSON(LumenspireStackCourse,
    Platform::Json::Member("name", &LumenspireStackCourse::Name),
    Platform::Json::Member("masteryPercentage", &LumenspireStackCourse::MasteryPercentage),
    Platform::Json::Member("domains", &LumenspireStackCourse::Domains),
    Platform::Json::Member("masteryRewards", &LumenspireStackCourse::MasteryRewards))

}  // namespace Game::PlatformData
