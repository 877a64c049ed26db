/*
 * Checks CronSchedule at fixed UTC instants: a parameterized suite asks one schedule about one
 * moment, and plain tests cover validity, refusals and reading from JSON. A window opens at an
 * occurrence of the cron expression and stays open for the duration in seconds; its opening second
 * belongs to it, its closing second does not. The current time is passed to the queries as an
 * argument, so the expected values are constants built with the UTC helper.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/collections/ArgumentException.h"
#include "base/scheduling/CronFormatException.h"
#include "base/scheduling/CronSchedule.h"

namespace Base::Scheduling {
namespace {

// Unix seconds of a UTC date-time.
std::int64_t Unix(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    // sys_days counts whole days since 1970-01-01, so the time of day can be added as plain
    // durations and no time zone enters.
    const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    const auto instant = std::chrono::sys_seconds(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                         std::chrono::seconds(second);
    return instant.time_since_epoch().count();
}

// Leaves day of month, month and day of week at "*", so only minute and hour limit the
// occurrences.
CronSchedule Schedule(std::string minute, std::string hour, std::int64_t duration) {
    return CronSchedule{std::move(minute), std::move(hour), "*", "*", "*", duration};
}

struct WindowCase {
    const char* name;
    CronSchedule schedule;
    std::int64_t now;
    std::optional<std::int64_t> end;  // none: no window open
};

class CronWindows : public ::testing::TestWithParam<WindowCase> {};

TEST_P(CronWindows, AreOpenFromTheirOccurrenceUntilDurationHasPassed) {
    const WindowCase& window = GetParam();
    // The one expected value drives both checks: a case with an end must also be active, and a
    // case without one must be inactive.
    EXPECT_EQ(window.schedule.IsActive(window.now), window.end.has_value());
    EXPECT_EQ(window.schedule.GetEndTimestamp(window.now), window.end);
}

const CronSchedule Noon = Schedule("0", "12", 3600);
// Starts every 10 minutes but lasts 15, so neighbouring windows overlap for 5 minutes: the one
// from 11:50 closes at 12:05, after the next has opened at 12:00.
const CronSchedule EveryTenMinutes = Schedule("*/10", "*", 900);

// The minutely case looks back 366 days from 2024-05-06 12:00 to 2023-05-06 12:00. The window
// opened at that minute has just closed, and the one opened at 12:01 closes at 12:01 today. The
// last argument builds the test names, so each case name must be unique and a valid identifier
// part.
INSTANTIATE_TEST_SUITE_P(
    Schedules, CronWindows,
    ::testing::Values(
        WindowCase{"BeforeTheOccurrence", Noon, Unix(2024, 5, 6, 11, 59, 59), std::nullopt},
        // An occurrence exactly now has just opened.
        WindowCase{"AtTheOccurrence", Noon, Unix(2024, 5, 6, 12, 0, 0), Unix(2024, 5, 6, 13)},
        WindowCase{"InsideTheWindow", Noon, Unix(2024, 5, 6, 12, 30), Unix(2024, 5, 6, 13)},
        WindowCase{"LastSecondOfTheWindow", Noon, Unix(2024, 5, 6, 12, 59, 59), Unix(2024, 5, 6, 13)},
        // An occurrence exactly Duration ago has just closed.
        WindowCase{"AtTheClose", Noon, Unix(2024, 5, 6, 13, 0, 0), std::nullopt},
        WindowCase{"NextDay", Noon, Unix(2024, 5, 7, 12, 0, 1), Unix(2024, 5, 7, 13)},
        // 12:00 and 12:10 are both open at 12:12; the earlier one closes first.
        WindowCase{"OverlappingWindowsEndWithTheEarliest", EveryTenMinutes, Unix(2024, 5, 6, 12, 12),
                   Unix(2024, 5, 6, 12, 15)},
        WindowCase{"OverlapAtAnOccurrence", EveryTenMinutes, Unix(2024, 5, 6, 12, 0), Unix(2024, 5, 6, 12, 5)},
        // Every minute for a whole year: the oldest open window opened a minute after the
        // start of the span.
        WindowCase{"MinutelyForAYear", Schedule("*", "*", 366LL * 86400), Unix(2024, 5, 6, 12, 0),
                   Unix(2024, 5, 6, 12, 1)},
        // A yearly window as long as the longest year: 2024 is a leap year.
        WindowCase{"YearlyUntilTheNextYear", CronSchedule{"0", "0", "1", "JAN", "*", 366LL * 86400},
                   Unix(2024, 12, 31, 23, 59, 59), Unix(2025, 1, 1)},
        WindowCase{"ADayThatNeverComes", CronSchedule{"0", "0", "30", "2", "*", 86400}, Unix(2024, 3, 1), std::nullopt},
        WindowCase{"NoDuration", Schedule("*", "*", 0), Unix(2024, 5, 6, 12, 0), std::nullopt},
        WindowCase{"NegativeDuration", Schedule("*", "*", -60), Unix(2024, 5, 6, 12, 0), std::nullopt}),
    [](const ::testing::TestParamInfo<WindowCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(CronSchedule, ValidDataNeedsEveryFieldAndABoundedDuration) {
    EXPECT_TRUE(Noon.IsValidData());
    EXPECT_FALSE(Schedule("0", "12", 0).IsValidData());
    // An hour of only white space counts as missing, like the empty minute in the next check.
    EXPECT_FALSE(Schedule("0", " \t", 60).IsValidData());
    EXPECT_FALSE(Schedule("", "12", 60).IsValidData());
    EXPECT_TRUE(Schedule("0", "12", 366LL * 86400).IsValidData());
    // 366 days are 31622400 seconds; that length is still valid by default, and one second more is
    // not.
    EXPECT_FALSE(Schedule("0", "12", 366LL * 86400 + 1).IsValidData());
    // The bound comes from the argument, so 400 days pass once the maximum is raised to exactly
    // 400 days.
    EXPECT_TRUE(Schedule("0", "12", 400LL * 86400).IsValidData({.MaxDurationSeconds = 400LL * 86400}));
    // Only presence is checked; the expression is read when it is used.
    EXPECT_TRUE(Schedule("x", "12", 60).IsValidData());
}

TEST(CronSchedule, RefusesWhatItCannotAnswer) {
    EXPECT_THROW((void)Schedule("x", "12", 60).IsActive(Unix(2024, 1, 1)), CronFormatException);
    EXPECT_THROW((void)Schedule("*/0", "*", 60).GetEndTimestamp(Unix(2024, 1, 1)), CronFormatException);
    // A plain try block instead of EXPECT_THROW, because the parameter name and the message are
    // checked as well.
    try {
        (void)Schedule("*", "*", 366LL * 86400 + 1).IsActive(Unix(2024, 1, 1));
        ADD_FAILURE() << "an unbounded window was searched";
    } catch (const Base::Collections::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "Duration");
        EXPECT_EQ(e.Message(), "Duration must be at most 31622400 seconds, but is 31622401.");
    }
    // Noon itself is valid here; it is the moment asked about, the first day of year 10000 or the
    // last day of year 0, that is refused.
    EXPECT_THROW((void)Noon.IsActive(Unix(10000, 1, 1)), Base::Collections::ArgumentOutOfRangeException);
    EXPECT_THROW((void)Noon.IsActive(Unix(0, 12, 31)), Base::Collections::ArgumentOutOfRangeException);
}

TEST(CronSchedule, ReadsFromJsonAndPrintsItsFields) {
    const auto schedule = nlohmann::json::parse(
                              R"({"Minute": "0", "Hour": "9-17", "DayOfMonth": "*", "Month": "*",
                                  "DayOfWeek": "MON-FRI", "Duration": 1800})")
                              .get<CronSchedule>();
    EXPECT_EQ(schedule.GetCronExpression(), "0 9-17 * * MON-FRI");
    EXPECT_EQ(schedule.ToString(), "0 9-17 * * MON-FRI - 1800");
    // 2024-05-10 is a Friday, 2024-05-11 a Saturday.
    EXPECT_EQ(schedule.GetEndTimestamp(Unix(2024, 5, 10, 17, 29)), Unix(2024, 5, 10, 17, 30));
    // Saturday 09:10 is within 30 minutes of 09:00 and would be active on a weekday, so only the
    // day of the week can make this false.
    EXPECT_FALSE(schedule.IsActive(Unix(2024, 5, 11, 9, 10)));
}

}  // namespace
}  // namespace Base::Scheduling
