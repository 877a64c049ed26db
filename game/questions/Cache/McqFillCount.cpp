/*
 * Works out how many questions to fetch for a standard from its intent, its mastery and its queue.
 */
#include "game/questions/Cache/McqFillCount.h"

#include <algorithm>
#include <cmath>

namespace Game::Questions {

namespace {
constexpr int TotalMastery = 100;
}

int CalculateFillCount(Game::PlatformData::StandardBasedStudentRecommendationsIntent intent, float masteryPercentage,
                       std::size_t queued, int masteryPerCachedContent) {
    if (masteryPerCachedContent <= 0) return 0;
    int wanted = 1;
    if (intent == Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn) {
        // At mastery 45 with 20 per question this is ceil(55 / 20) = 3; one already queued leaves
        // 2, under the cap of 5.
        wanted = static_cast<int>(std::ceil((static_cast<double>(TotalMastery) - masteryPercentage) /
                                            static_cast<double>(masteryPerCachedContent)));
    }
    wanted = std::max(0, wanted - static_cast<int>(queued));
    // The cap rounds down: at mastery 0 with 30 per question, 4 are wanted but 3 returned.
    return std::min(wanted, TotalMastery / masteryPerCachedContent);
}

}  // namespace Game::Questions
