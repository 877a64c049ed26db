/*
 * Turns GameConfig's raw members into values that stay within bounds.
 */
#include "game/startup/api/Config/GameConfig.h"

#include <algorithm>

namespace Game::Startup {

std::uint32_t GameConfig::GetSATScoreFromGrade(int gradeOrder) const {
    // The test below 1 runs before the cast, which would turn a negative order into a huge index.
    if (gradeOrder < 1 || static_cast<std::size_t>(gradeOrder) > gradesSATScores.size()) return 0;
    return gradesSATScores[static_cast<std::size_t>(gradeOrder) - 1];
}

float GameConfig::GetAutoRefreshTowerInterval() const {
    return std::max(AutoRefreshTowerIntervalInSeconds, MinimumAutoRefreshIntervalSeconds);
}

}  // namespace Game::Startup
