#include "game/platformdata/api/StudentBalance.h"

#include <cmath>
#include <limits>

namespace Game::PlatformData {

std::int32_t StudentBalance::Amount() const {
    if (std::isnan(ExactAmount)) return 0;
    const double truncated = std::trunc(static_cast<double>(ExactAmount));
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (truncated <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (truncated >= highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(truncated);
}

}  // namespace Game::PlatformData
