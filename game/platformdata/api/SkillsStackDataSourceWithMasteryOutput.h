#pragma once

#include <optional>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/SkillsStackDataSourceOutput.h"

namespace Game::PlatformData {

// The learning app's own evidence: the verdict, when the standard was completed, and
// the mastery reached (0 to 100).
class SkillsStackDataSourceWithMasteryOutput : public SkillsStackDataSourceOutput {
public:
    std::optional<float> MasteryPercentage;
};

KORVO_RECORD_JSON(SkillsStackDataSourceWithMasteryOutput,
    Platform::Json::Member("signal", &SkillsStackDataSourceWithMasteryOutput::Signal),
    Platform::Json::Member("timestamp", &SkillsStackDataSourceWithMasteryOutput::Timestamp),
    Platform::Json::Member("masteryPercentage", &SkillsStackDataSourceWithMasteryOutput::MasteryPercentage))

}  // namespace Game::PlatformData
