#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::PlatformData {

// The verdict of one source of mastery evidence.
enum class SkillsStackDataSourceOutputSignal { Passed = 0, NotPassed = 1, Unknown = 2 };

KORVO_JSON_ENUM(SkillsStackDataSourceOutputSignal,
                {SkillsStackDataSourceOutputSignal::Passed, "PASSED"},
                {SkillsStackDataSourceOutputSignal::NotPassed, "NOT_PASSED"},
                {SkillsStackDataSourceOutputSignal::Unknown, "UNKNOWN"})

}  // namespace Game::PlatformData
