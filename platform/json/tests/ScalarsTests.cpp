/*
 * Checks the scalar conversions on inputs at their edges: blank and malformed UTF-8, decorated and
 * broken numbers, and values outside float's range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/Json/Scalars.h"

namespace Platform::Json {
namespace {

TEST(Scalars, IsBlankKnowsAsciiAndUnicodeSpaces) {
    // The two-byte C3 A9 is well formed but a letter, while the lone C2 lacks its second byte;
    // both must count as not blank.
    const struct {
        const char* Text;
        bool Blank;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"\t\r\n", true},
        {"\xC2\xA0", true},      // no-break space
        {"\xE3\x80\x80", true},  // ideographic space
        {" a ", false},
        {"_", false},
        {"\xC3\xA9", false},
        {"\xC2", false},  // truncated sequence
    };
    for (const auto& c : cases) EXPECT_EQ(IsBlank(c.Text), c.Blank) << '"' << c.Text << '"';
}

TEST(Scalars, ParseTolerantFloatAcceptsEveryNumberStyleAndReadsGarbageAsZero) {
    // Two kinds of case share the table: styles that must be understood, such as group commas,
    // parentheses for a negative and a trailing sign, and broken texts that must give 0. "1e-60"
    // is well formed but too small for a float, so it becomes 0 as well.
    const struct {
        const char* Text;
        float Expected;
    } cases[] = {
        {"3.5", 3.5f},
        {"  -2 ", -2.0f},
        {"+1e3", 1000.0f},
        {"1,234.5", 1234.5f},
        {"(4)", -4.0f},
        {"\xC2\xA4"
         "7",
         7.0f},
        {"5-", -5.0f},
        {".25", 0.25f},
        {"abc", 0.0f},
        {"1e", 0.0f},
        {"--1", 0.0f},
        {"1.5.5", 0.0f},
        {"1e-60", 0.0f},
    };
    for (const auto& c : cases) {
        const auto value = ParseTolerantFloat(c.Text);
        // Even garbage has a value; only the empty text below has none.
        ASSERT_TRUE(value.has_value()) << c.Text;
        EXPECT_FLOAT_EQ(*value, c.Expected) << c.Text;
    }
    EXPECT_FALSE(ParseTolerantFloat("").has_value());
    // Out of range in the other direction from "1e-60": from_chars reports the same error for
    // both, yet this one must become infinity.
    EXPECT_EQ(ParseTolerantFloat("1e60"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseTolerantFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(*ParseTolerantFloat("NaN")));
}

TEST(Scalars, FloatsKeepTheirShortFormAndNarrowWithoutOverflow) {
    // The comparison is exact and against the double 1.1, so a plain cast from float would fail
    // it.
    EXPECT_EQ(FloatToNumber(1.1f), 1.1);
    EXPECT_EQ(FloatToNumber(-2.0f), -2.0);
    EXPECT_EQ(NumberToFloat(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberToFloat(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberToFloat(0.5), 0.5f);
    EXPECT_EQ(ShortTypeName("Platform::Engine::Vector3"), "Vector3");
    EXPECT_EQ(ShortTypeName("Vector3"), "Vector3");
}

}  // namespace
}  // namespace Platform::Json
