#pragma once

#include <vector>

#include "base/results/UtcDateTime.h"

namespace Game::PlatformData {

// The daily learning streak over completion times.
class KorvoStreakCounter {
public:
    // The number of consecutive days, ending today or yesterday, that hold a completion;
    // 0 when the newest completion is older. The times are UTC instants, newest first; each
    // counts on the device's local calendar day on which it happened, so a completion late
    // in the evening belongs to that evening's day and not to the UTC day after it.
    static int GetStreakLength(const std::vector<Base::Results::UtcDateTime>& dates);
};

}  // namespace Game::PlatformData
