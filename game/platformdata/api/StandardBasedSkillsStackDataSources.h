#pragma once

#include <optional>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/SkillsStackDataSourceOutput.h"
#include "game/platformdata/api/SkillsStackDataSourceWithMasteryOutput.h"

namespace Runtime::Records {

// Mastery evidence on a standard by source.
class StandardBasedSkillsStackDataSources {
public:
    std::optional<Runtime::Records::SkillsStackDataSourceWithMasteryOutput> App;
    std::optional<Runtime::Records::SkillsStackDataSourceOutput> ExternalTest;
    std::optional<Runtime::Records::SkillsStackDataSourceOutput> InternalTest;
};

KORVO_RECORD_JSON(StandardBasedSkillsStackDataSources,
    Platform::Json::Member("app", &StandardBasedSkillsStackDataSources::App),
    Platform::Json::Member("externalTest", &StandardBasedSkillsStackDataSources::ExternalTest),
    Platform::Json::Member("internalTest", &StandardBasedSkillsStackDataSources::InternalTest))

}  // namespace Runtime::Records
