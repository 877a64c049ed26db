/*
 * Converts between a tick count, the only stored form of a reading, and calendar parts or another
 * time zone. Dates pass through a day number counted from 1970, shifted to and from the year 1 on
 * which ticks are based. Zone conversion goes through the C library in whole seconds, so the
 * fraction is set aside and added back. Both checking constructors reject values outside the
 * range, which lets the date arithmetic assume ticks that are not negative.
 */
#include "base/utils/DateTime.h"

#include <ctime>
#include <stdexcept>

namespace Base::Utils {

namespace {

// Days from 0001-01-01 to 1970-01-01. It must agree with DateTime::UnixEpochTicks, which is this
// number times TicksPerDay.
constexpr std::int64_t DaysTo1970 = 719'162;

struct CivilDate {
    std::int64_t Year;
    unsigned Month;
    unsigned Day;
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from 1 March, which puts the leap day at the very end; January and
    // February therefore belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // The calendar repeats every 400 years, or 146097 days. The adjustment for negative years
    // makes the division round down instead of toward zero.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // The month term gives the days before a month, counted from March: 0 for March, 31 for April,
    // 61 for May.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Moves the origin from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era 4 gives 584388
    // and dayOfEra is 135080, which add up to 719468 and leave 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

constexpr CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // The corrections take out the leap days before dividing by 365. Day 1460, the leap day
    // closing the fourth year, gives 1459 / 365 = 3; uncorrected it would fall into the next year.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month number counted from March as 0, so 10 and 11 are January and February, which go back
    // to the following calendar year below.
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

CivilDate CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - DaysTo1970); }

std::int64_t SecondsSinceEpoch(std::int64_t ticks) {
    const std::int64_t sinceEpoch = ticks - DateTime::UnixEpochTicks;
    std::int64_t seconds = sinceEpoch / DateTime::TicksPerSecond;
    // Rounds down for instants before 1970: one tick before the epoch is second -1 with 9,999,999
    // ticks over, not second 0.
    if (sinceEpoch % DateTime::TicksPerSecond < 0) --seconds;
    return seconds;
}

// Never negative for a valid reading. The epoch lies on a whole second, so this is also the
// fraction that goes with SecondsSinceEpoch.
std::int64_t SubSecondTicks(std::int64_t ticks) { return ticks % DateTime::TicksPerSecond; }

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    // The tests run left to right, so DaysInMonth sees only a month already known to be valid.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("millisecond");
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970;
    _ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return FromUtcTimePoint(Base::Results::UtcNow()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return static_cast<int>(CivilOf(_ticks).Year); }

int DateTime::Month() const { return static_cast<int>(CivilOf(_ticks).Month); }

int DateTime::Day() const { return static_cast<int>(CivilOf(_ticks).Day); }

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    const CivilDate date = CivilOf(_ticks);
    std::tm local{};
    // The C structure counts years from 1900 and months from 0.
    local.tm_year = static_cast<int>(date.Year - 1900);
    local.tm_mon = static_cast<int>(date.Month) - 1;
    local.tm_mday = static_cast<int>(date.Day);
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    // A negative value lets mktime work out whether daylight saving applies to this reading.
    local.tm_isdst = -1;
    const std::time_t utcSeconds = std::mktime(&local);
    const std::int64_t ticks =
        UnixEpochTicks + static_cast<std::int64_t>(utcSeconds) * TicksPerSecond + SubSecondTicks(_ticks);
    // Near the ends of the range a zone offset may leave it: the result is clamped to it.
    if (ticks < 0) return DateTime(0, DateTimeKind::Utc);
    if (ticks > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Utc);
    return DateTime(ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const std::time_t utcSeconds = static_cast<std::time_t>(SecondsSinceEpoch(_ticks));
    std::tm local{};
    localtime_r(&utcSeconds, &local);
    const std::int64_t days = DaysFromCivil(local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1),
                                            static_cast<unsigned>(local.tm_mday)) +
                              DaysTo1970;
    const std::int64_t ticks = days * TicksPerDay + local.tm_hour * TicksPerHour + local.tm_min * TicksPerMinute +
                               local.tm_sec * TicksPerSecond + SubSecondTicks(_ticks);
    // Clamped before constructing, because the constructor would throw for a reading the zone
    // offset pushed past either end.
    if (ticks < 0) return DateTime(0, DateTimeKind::Local);
    if (ticks > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Local);
    return DateTime(ticks, DateTimeKind::Local);
}

}  // namespace Base::Utils
