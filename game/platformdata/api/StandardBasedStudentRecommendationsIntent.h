#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::PlatformData {

// Whether a recommended standard is to be tested or learned.
enum class StandardBasedStudentRecommendationsIntent { Test = 0, Learn = 1 };

KORVO_JSON_ENUM(StandardBasedStudentRecommendationsIntent,
                {StandardBasedStudentRecommendationsIntent::Test, "Test"},
                {StandardBasedStudentRecommendationsIntent::Learn, "Learn"})

}  // namespace Game::PlatformData
