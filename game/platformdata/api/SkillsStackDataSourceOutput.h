#pragma once

#include <optional>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/SkillsStackDataSourceOutputSignal.h"
#include "game/platformdata/api/UtcDateTimeJson.h"
#include "base/results/UtcDateTime.h"

namespace Game::PlatformData {

// One source of mastery evidence on a standard: its verdict and when it was given.
class SkillsStackDataSourceOutput {
public:
    virtual ~SkillsStackDataSourceOutput() = default;

    std::optional<Game::PlatformData::SkillsStackDataSourceOutputSignal> Signal;
    std::optional<Base::Results::UtcDateTime> Timestamp;
};

KORVO_RECORD_JSON(SkillsStackDataSourceOutput,
    Platform::Json::Member("signal", &SkillsStackDataSourceOutput::Signal),
    Platform::Json::Member("timestamp", &SkillsStackDataSourceOutput::Timestamp))

}  // namespace Game::PlatformData
