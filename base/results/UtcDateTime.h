#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Base::Results {

// A UTC date-time as the backend results carry it: a system_clock time point counted in
// ticks of 100 ns. The clock's own nanosecond time_point spans only the years 1678-2262
// and cannot hold the zero date-time 0001-01-01 00:00:00, which a failed result carries;
// 64-bit ticks of 100 ns span about 29 000 years either side of 1970.
using UtcTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcDateTime = std::chrono::time_point<std::chrono::system_clock, UtcTicks>;

// The default date-time: 0001-01-01 00:00:00 UTC (proleptic Gregorian calendar).
inline constexpr UtcDateTime ZeroDateTime{
    std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}.time_since_epoch()};

inline UtcDateTime UtcNow() { return std::chrono::floor<UtcTicks>(std::chrono::system_clock::now()); }

}  // namespace Base::Results
