#pragma once

#include <optional>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/SkillsStackDataSourceOutputSignal.h"
#include "game/platformdata/api/UtcDateTimeJson.h"
#include "base/results/UtcDateTime.h"

namespace Runtime::Records {

// One source of mastery evidence on a standard: its verdict and when it was given.
class SkillsStackDataSourceOutput {
public:
    virtual ~SkillsStackDataSourceOutput() = default;

    std::optional<Runtime::Records::SkillsStackDataSourceOutputSignal> Signal;
    std::optional<Runtime::Backend::UtcDateTime> Timestamp;
};

KORVO_RECORD_JSON(SkillsStackDataSourceOutput,
    Platform::Json::Member("signal", &SkillsStackDataSourceOutput::Signal),
    Platform::Json::Member("timestamp", &SkillsStackDataSourceOutput::Timestamp))

}  // namespace Runtime::Records
