#pragma once

#include <cstdint>

namespace Base::Scheduling {

// Limits of the recurring windows.
struct CronScheduleConfig {
    // The longest window a schedule may keep open, in seconds: 366 days, enough for a
    // yearly occurrence whose window lasts until the next one, leap years included. It
    // keeps the search for an open window within a year of days and the instants it
    // computes far from the ends of the calendar.
    std::int64_t MaxDurationSeconds = 366LL * 24 * 60 * 60;
};

}  // namespace Base::Scheduling
