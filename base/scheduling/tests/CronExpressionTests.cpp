/*
 * Checks cron expressions from three sides: which instants they match, which texts are refused and
 * why, and what the bounded searches return. The first two are tables run through parameterized
 * tests, so a new case is one more row. The searches are checked directly, with bounds placed
 * right at, just before or just after an occurrence. All instants are built in UTC by At.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "base/results/UtcDateTime.h"
#include "base/scheduling/CronExpression.h"
#include "base/scheduling/CronFormatException.h"

namespace Base::Scheduling {
namespace {

using Base::Results::UtcDateTime;
using ::testing::HasSubstr;

// Left-out parts default to midnight. The date is cast to ticks first, so the sum has the type
// UtcDateTime whatever is added.
UtcDateTime At(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return std::chrono::time_point_cast<Base::Results::UtcTicks>(date) + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second);
}

// The instants in the first list must match and those in the second must not. The name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct MatchCase {
    const char* name;
    const char* expression;
    std::vector<UtcDateTime> matching;
    std::vector<UtcDateTime> other;
};

class CronMatches : public ::testing::TestWithParam<MatchCase> {};

TEST_P(CronMatches, NamesExactlyItsMinutes) {
    const CronExpression cron = CronExpression::Parse(GetParam().expression);
    // The tick count is printed on failure to tell which instant of the row was wrong.
    for (const UtcDateTime instant : GetParam().matching)
        EXPECT_TRUE(cron.Matches(instant)) << instant.time_since_epoch().count();
    for (const UtcDateTime instant : GetParam().other)
        EXPECT_FALSE(cron.Matches(instant)) << instant.time_since_epoch().count();
}

// 2024-03-01 is a Friday, 2024-03-04 a Monday.
INSTANTIATE_TEST_SUITE_P(
    Fields, CronMatches,
    ::testing::Values(
        MatchCase{"NumbersAndStars",
                  "0 12 * * *",
                  {At(2024, 3, 5, 12, 0)},
                  {At(2024, 3, 5, 12, 1), At(2024, 3, 5, 13, 0), At(2024, 3, 5, 12, 0, 30)}},
        MatchCase{"StepOverTheWholeField",
                  "*/10 * * * *",
                  {At(2024, 3, 5, 7, 0), At(2024, 3, 5, 7, 50)},
                  {At(2024, 3, 5, 7, 5)}},
        MatchCase{"StepOverARange",
                  "5-20/5 * * * *",
                  {At(2024, 3, 5, 0, 5), At(2024, 3, 5, 0, 20)},
                  {At(2024, 3, 5, 0, 0), At(2024, 3, 5, 0, 25)}},
        MatchCase{"StepFromAValue",
                  "10/20 * * * *",
                  {At(2024, 3, 5, 0, 10), At(2024, 3, 5, 0, 50)},
                  {At(2024, 3, 5, 0, 0), At(2024, 3, 5, 0, 20)}},
        MatchCase{"ListsAndMonthNamesInAnyCase",
                  "0 9,17 * JAN,mar *",
                  {At(2024, 1, 9, 9, 0), At(2024, 3, 9, 17, 0)},
                  {At(2024, 2, 9, 9, 0), At(2024, 3, 9, 12, 0)}},
        MatchCase{
            "DayNameRanges", "0 0 * * MON-FRI", {At(2024, 3, 4), At(2024, 3, 8)}, {At(2024, 3, 9), At(2024, 3, 10)}},
        MatchCase{"SevenIsSundayToo", "0 0 * * 7", {At(2024, 3, 10)}, {At(2024, 3, 9)}},
        MatchCase{"SundayByNumberAndName", "0 0 * * 0,sun", {At(2024, 3, 3)}, {At(2024, 3, 4)}},
        // Both days restricted: either one will do.
        MatchCase{"DayOfMonthOrDayOfWeek", "0 0 1 * MON", {At(2024, 3, 1), At(2024, 3, 4)}, {At(2024, 3, 5)}},
        // A day field that starts with "*" does not widen the other one: both must hold.
        MatchCase{
            "StarredDayOfMonthAndDayOfWeek", "0 0 */2 * MON", {At(2024, 3, 11)}, {At(2024, 3, 4), At(2024, 3, 5)}},
        MatchCase{"LeapDay", "30 6 29 2 *", {At(2024, 2, 29, 6, 30)}, {At(2024, 3, 1, 6, 30)}}),
    [](const ::testing::TestParamInfo<MatchCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The reason is only a part of the expected message, so a row can be as short as "found 6".
struct ErrorCase {
    const char* expression;
    const char* reason;
};

class CronErrors : public ::testing::TestWithParam<ErrorCase> {};

// Catches the exception by hand because its text is examined as well. If nothing is thrown, the
// failure is added explicitly; an exception of another type is not caught here and fails the test.
TEST_P(CronErrors, AreRefusedWithTheReason) {
    try {
        (void)CronExpression::Parse(GetParam().expression);
        ADD_FAILURE() << GetParam().expression << " was accepted";
    } catch (const CronFormatException& e) {
        // The expression must appear in quotes exactly as it was given, blanks included.
        EXPECT_THAT(e.what(), HasSubstr(std::string("\"") + GetParam().expression + "\""));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().reason));
    }
}

// Some rows pin down less obvious paths. "99999" is read as 10000 internally, yet the message must
// show the original text. "-5" is split at its dash, so the complaint is about the empty text
// before it. "MON" is a name in the day-of-week field only and is refused as a day of the month.
// Six fields are refused like four: there is no field for seconds.
INSTANTIATE_TEST_SUITE_P(
    Expressions, CronErrors,
    ::testing::Values(ErrorCase{"*/0 * * * *", "the step 0 in the minute field would never advance"},
                      ErrorCase{"* 0-23/0 * * *", "the step 0 in the hour field"},
                      ErrorCase{"*/60 * * * *", "the step 60 is out of range 1-59 in the minute field"},
                      ErrorCase{"*/x * * * *", "the step \"x\" is not a number in the minute field"},
                      ErrorCase{"60 * * * *", "the value 60 is out of range 0-59 in the minute field"},
                      ErrorCase{"* 24 * * *", "the value 24 is out of range 0-23 in the hour field"},
                      ErrorCase{"* * 0 * *", "the value 0 is out of range 1-31 in the day-of-month field"},
                      ErrorCase{"* * * 13 *", "the value 13 is out of range 1-12 in the month field"},
                      ErrorCase{"* * * * 8", "the value 8 is out of range 0-7 in the day-of-week field"},
                      ErrorCase{"99999 * * * *", "the value 99999 is out of range"},
                      ErrorCase{"* * * FOO *", "\"FOO\" is not a valid value in the month field"},
                      ErrorCase{"* * MON * *", "\"MON\" is not a valid value in the day-of-month field"},
                      ErrorCase{"20-10 * * * *", "the range 20-10 runs backwards in the minute field"},
                      ErrorCase{"1,,2 * * * *", "an empty list item in the minute field"},
                      ErrorCase{"-5 * * * *", "\"\" is not a valid value in the minute field"},
                      ErrorCase{"* * * *", "expected 5 fields"}, ErrorCase{"0 * * * * *", "found 6"},
                      ErrorCase{"   ", "found 0"}));

TEST(CronExpression, FindsTheLatestAndEarliestOccurrenceWithinItsBounds) {
    // This date exists only in leap years, so the searches must cross years of days that do not
    // match.
    const CronExpression leapDay = CronExpression::Parse("0 0 29 2 *");
    EXPECT_EQ(leapDay.GetLatestOccurrence(At(2027, 6, 1), At(2020, 1, 1)), At(2024, 2, 29));
    // The lower bound is one day past the 2024 occurrence, and the one before that is in 2020, so
    // nothing is left.
    EXPECT_EQ(leapDay.GetLatestOccurrence(At(2027, 6, 1), At(2024, 3, 1)), std::nullopt);
    EXPECT_EQ(leapDay.GetEarliestOccurrence(At(2024, 3, 1), At(2030, 1, 1)), At(2028, 2, 29));
    // The upper bound is one minute before midnight of 2028-02-29, the next occurrence.
    EXPECT_EQ(leapDay.GetEarliestOccurrence(At(2024, 3, 1), At(2028, 2, 28, 23, 59)), std::nullopt);

    const CronExpression hourly = CronExpression::Parse("15 * * * *");
    // Both ends included; a bound inside a minute counts from that minute on.
    EXPECT_EQ(hourly.GetLatestOccurrence(At(2024, 3, 5, 10, 15), At(2024, 3, 5, 10, 15)), At(2024, 3, 5, 10, 15));
    // At 10:14:59 the occurrence at 10:15 is still ahead, so the search falls back an hour to
    // 9:15.
    EXPECT_EQ(hourly.GetLatestOccurrence(At(2024, 3, 5, 10, 14, 59), At(2024, 3, 5)), At(2024, 3, 5, 9, 15));
    // One second past 10:15 rounds up to 10:16, which leaves 11:15 as the next.
    EXPECT_EQ(hourly.GetEarliestOccurrence(At(2024, 3, 5, 10, 15, 1), At(2024, 3, 6)), At(2024, 3, 5, 11, 15));
    // Nothing is left on the first day after 23:16, and the next day must be searched from
    // midnight, not from 23:16 again.
    EXPECT_EQ(hourly.GetEarliestOccurrence(At(2024, 3, 5, 23, 16), At(2024, 3, 6, 1)), At(2024, 3, 6, 0, 15));

    // Each field is valid by itself, so Parse accepts a date that no year has. The search still
    // ends, because it visits only the days between its bounds.
    const CronExpression never = CronExpression::Parse("0 0 31 2 *");
    EXPECT_EQ(never.GetLatestOccurrence(At(2030, 1, 1), At(2000, 1, 1)), std::nullopt);
}

}  // namespace
}  // namespace Base::Scheduling
