#pragma once

#include <cstddef>

#include "game/platformdata/api/LumenspireStack.h"

namespace Game::Questions {

// How many questions the cache should add for one standard: one for a test; for learning,
// enough to take the mastery to 100 at masteryPerCachedContent per question (ceiling,
// computed in floating point), less what is queued already (floor 0), capped at
// 100 / masteryPerCachedContent (integer division). A masteryPerCachedContent of 0 or less
// asks for nothing rather than dividing by it.
int CalculateFillCount(Game::PlatformData::StandardBasedStudentRecommendationsIntent intent, float masteryPercentage,
                       std::size_t queued, int masteryPerCachedContent);

}  // namespace Game::Questions
