/*
 * Tests a calendar value that carries a tick count and a kind (UTC, local or unspecified), with
 * its conversions to other zones, Unix seconds and duration texts. Tests that touch the calendar
 * run in a fixture that swaps the process time zone for a fixed one and restores it afterwards, so
 * expected hours do not depend on the machine. The duration tests need no zone and stand outside
 * it.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "base/utils/DateTimeExtensions.h"

namespace Base::Utils {
namespace {

// Runs the conversions in a fixed zone two hours east of UTC, without summer time.
class FixedTimeZone : public testing::Test {
protected:
    void SetUp() override {
        const char* previous = std::getenv("TZ");
        // The text is copied because the pointer from getenv may no longer be valid after setenv
        // changes the variable.
        if (previous) _previous = previous;
        // POSIX writes the offset as what must be added to local time to get UTC, so "-2" means
        // two hours ahead of UTC. The C library picks up the change when tzset runs.
        setenv("TZ", "XYZ-2", 1);
        tzset();
    }
    void TearDown() override {
        // An empty optional means the variable was not set before, which is restored by removing
        // it rather than by setting it to an empty text.
        if (_previous) setenv("TZ", _previous->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

using DateTimeTest = FixedTimeZone;

TEST_F(DateTimeTest, CalendarRoundTrip) {
    const DateTime value(2024, 2, 29, 23, 59, 58, 123, DateTimeKind::Utc);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 23);
    EXPECT_EQ(value.Minute(), 59);
    EXPECT_EQ(value.Second(), 58);
    EXPECT_EQ(value.Millisecond(), 123);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A tick is 100 nanoseconds, so a millisecond holds 10,000 of them. The last representable
    // tick is thus 9,999 after the start of the last millisecond.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9'999, DateTime::MaxTicks);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), std::out_of_range);
}

// An unspecified kind is treated as local when converting to UTC and as UTC when converting to
// local time. At noon it therefore gives 10 in one direction and 14 in the other. A value already
// of the target kind keeps its clock reading.
TEST_F(DateTimeTest, ConversionsFollowTheKind) {
    const DateTime local(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Local);
    const DateTime unspecified = DateTime::SpecifyKind(local, DateTimeKind::Unspecified);
    const DateTime utc = DateTime::SpecifyKind(local, DateTimeKind::Utc);
    EXPECT_EQ(local.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 10);
    EXPECT_EQ(utc.ToUniversalTime().Hour(), 12);
    EXPECT_EQ(utc.ToLocalTime().Hour(), 14);
    EXPECT_EQ(unspecified.ToLocalTime().Hour(), 14);
    EXPECT_EQ(local.ToLocalTime().Hour(), 12);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, utc) << "comparison ignores the kind";

    const Base::Results::UtcDateTime instant = local.ToUtcTimePoint();
    EXPECT_EQ(DateTime::FromUtcTimePoint(instant), local.ToUniversalTime());
    EXPECT_EQ(DateTime::FromUtcTimePoint(instant).Kind(), DateTimeKind::Utc);
    // A default time point is the Unix epoch, not the year 1 of a default DateTime.
    EXPECT_EQ(DateTime::FromUtcTimePoint(Base::Results::UtcDateTime{}), DateTime::UnixEpoch());
}

TEST_F(DateTimeTest, UnixSeconds) {
    const DateTime local(1970, 1, 1, 2, 0, 30, 900, DateTimeKind::Local);
    // The clock reading as UTC, fraction dropped.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeSeconds(local), 7230);
    // Converted through the zone first.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(local), 30);
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(DateTime::SpecifyKind(local, DateTimeKind::Utc)), 7230);
    // This is half a second before the epoch. The fraction is dropped toward zero, so the result
    // is 0 and not -1.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimeSeconds(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);

    const DateTime back = DateTimeExtensions::UnixTimestampToDateTime(1'700'000'000);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back, DateTime(2023, 11, 14, 22, 13, 20));
    // The lowest accepted second is the start of year 1. The value on the next line is the first
    // second of year 10000, just past the range.
    EXPECT_EQ(DateTimeExtensions::UnixTimestampToDateTime(-62'135'596'800), DateTime());
    EXPECT_THROW(DateTimeExtensions::UnixTimestampToDateTime(253'402'300'800), std::out_of_range);
}

TEST_F(DateTimeTest, DayHelpers) {
    // The extra ticks put a remainder below the millisecond. WithMilliseconds must drop it along
    // with the 250, or the equality with exactly 7 ms would fail.
    const DateTime value = DateTime(2024, 3, 5, 17, 45, 12, 250, DateTimeKind::Local).AddTicks(4321);
    const DateTime flat = DateTimeExtensions::FlattenTime(value);
    EXPECT_EQ(flat, DateTime(2024, 3, 5));
    EXPECT_EQ(flat.Kind(), DateTimeKind::Unspecified);
    const DateTime withMs = DateTimeExtensions::WithMilliseconds(value, 7);
    EXPECT_EQ(withMs, DateTime(2024, 3, 5, 17, 45, 12, 7));
    // The result is marked as UTC although the input was local, and the clock reading is not
    // converted.
    EXPECT_EQ(withMs.Kind(), DateTimeKind::Utc);
    EXPECT_THROW(DateTimeExtensions::WithMilliseconds(value, 1000), std::out_of_range);

    const DateTime today = DateTime::Today();
    EXPECT_TRUE(DateTimeExtensions::IsToday(today.AddSeconds(86'399)));
    // Only the calendar date counts: relabelling today's date as UTC does not shift it through the
    // zone.
    EXPECT_TRUE(DateTimeExtensions::IsToday(DateTime::SpecifyKind(today, DateTimeKind::Utc)));
    EXPECT_FALSE(DateTimeExtensions::IsToday(today.AddDays(1)));
    EXPECT_FALSE(DateTimeExtensions::IsToday(today.AddTicks(-1)));
}

TEST(DurationTextTest, RemainingHourMinuteSeconds) {
    EXPECT_EQ(DateTimeExtensions::AsRemainingHourMinuteSeconds(3725), "01:02:05");
    // 90000 seconds are 25 hours. Whole days are left out of this text, so the hour wraps round to
    // 01.
    EXPECT_EQ(DateTimeExtensions::AsRemainingHourMinuteSeconds(90000), "01:00:00");
    EXPECT_EQ(DateTimeExtensions::AsRemainingHourMinuteSeconds(0), "00:00:00");
}

TEST(DurationTextTest, FormattedTime) {
    // The text starts at the largest unit that is not zero and then keeps all smaller ones, even
    // when they are zero: 86400 gives "1d 0h 0m 0s".
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0s"},
                                                          {59, "59s"},
                                                          {60, "1m 0s"},
                                                          {3600, "1h 0m 0s"},
                                                          {86400 + 3600 + 61, "1d 1h 1m 1s"},
                                                          {86400, "1d 0h 0m 0s"},
                                                          {3 * 86400 + 5, "3d 0h 0m 5s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(DateTimeExtensions::AsFormattedTime(seconds), text);
}

}  // namespace
}  // namespace Base::Utils
