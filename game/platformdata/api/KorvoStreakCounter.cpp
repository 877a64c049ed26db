/*
 * Turns completion times into distinct local days, then counts back from the newest until a gap
 * appears.
 */
#include "game/platformdata/api/KorvoStreakCounter.h"

#include <algorithm>

#include "base/utils/DateTime.h"

namespace Game::PlatformData {

using Base::Utils::DateTime;

int KorvoStreakCounter::GetStreakLength(const std::vector<Base::Results::UtcDateTime>& dates) {
    if (dates.empty()) return 0;
    // Distinct local days in the input's order, the first occurrence kept.
    std::vector<DateTime> days;
    for (const auto& date : dates) {
        const DateTime day = DateTime::FromUtcTimePoint(date).ToLocalTime().Date();
        if (std::find(days.begin(), days.end(), day) == days.end()) days.push_back(day);
    }
    const DateTime today = DateTime::Today();
    // With today the 11th and days 10, 9 and 7, the 10th passes as yesterday, 9 follows it, and 7
    // breaks the run: the result is 2.
    if (days.front() != today && days.front().AddDays(1) != today) return 0;
    int count = 1;
    for (std::size_t i = 1; i < days.size(); ++i) {
        if ((days[i - 1] - days[i]).count() != DateTime::TicksPerDay) break;
        ++count;
    }
    return count;
}

}  // namespace Game::PlatformData
