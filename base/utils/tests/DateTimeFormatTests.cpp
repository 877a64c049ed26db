/*
 * Formats two fixed dates with a table of patterns, chosen so that padded and unpadded fields,
 * names, the 12-hour clock and quoted literals give different texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/utils/DateTimeFormat.h"

namespace Base::Utils {
namespace {

TEST(DateTimeFormatTest, WritesEachSpecifierAndLiteral) {
    // A Sunday afternoon in March, and a Monday morning in January with single digits.
    const DateTime afternoon(2024, 3, 17, 15, 4, 5);
    const DateTime morning(2001, 1, 1, 0, 7, 9);
    struct Case {
        const DateTime& value;
        const char* pattern;
        const char* text;
    };
    // Seven minutes past midnight is hour 12 on the 12-hour clock. Text in either kind of quotes,
    // or after a backslash, is copied without being read as a specifier.
    const Case cases[] = {
        {afternoon, "MMM dd, yyyy", "Mar 17, 2024"},
        {morning, "MMM dd, yyyy", "Jan 01, 2001"},
        {morning, "d/M/yy", "1/1/01"},
        {afternoon, "dddd, MMMM d", "Sunday, March 17"},
        {morning, "ddd", "Mon"},
        {afternoon, "HH:mm:ss", "15:04:05"},
        {afternoon, "h:mm tt", "3:04 PM"},
        {morning, "hh t", "12 A"},
        {morning, "'yyyy' \"at\" \\H", "yyyy at H"},
        {morning, "yyy", "2001"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTimeFormat::Format(c.value, c.pattern), c.text) << c.pattern;
}

}  // namespace
}  // namespace Base::Utils
