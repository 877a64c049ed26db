/*
 * Groups the verdicts on one standard by where they came from, each source being optional on its
 * own.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/SkillsStackDataSourceOutput.h"
#include "game/platformdata/api/SkillsStackDataSourceWithMasteryOutput.h"

namespace Game::PlatformData {

// Mastery evidence on a standard by source.
class StandardBasedSkillsStackDataSources {
public:
    // The one source with a mastery percentage, hence the derived type; it is held by value
    // without being sliced to its base.
    std::optional<Game::PlatformData::SkillsStackDataSourceWithMasteryOutput> App;
    // No value means there is no such source here, which differs from a source whose Signal is
    // Unknown.
    std::optional<Game::PlatformData::SkillsStackDataSourceOutput> ExternalTest;
    std::optional<Game::PlatformData::SkillsStackDataSourceOutput> InternalTest;
};

KORVO_RECORD_JSON(StandardBasedSkillsStackDataSources,
    Platform::Json::Member("app", &StandardBasedSkillsStackDataSources::App),
    Platform::Json::Member("externalTest", &StandardBasedSkillsStackDataSources::ExternalTest),
    Platform::Json::Member("internalTest", &StandardBasedSkillsStackDataSources::InternalTest))

}  // namespace Game::PlatformData
