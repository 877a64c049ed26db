/*
 * Checks culture-independent parsing of integers and floating point numbers from text. Table rows
 * give the input, whether it must parse and the value left in the output, and the remaining tests
 * cover the wider style and the float range. A failed parse must reset the output to zero.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "base/utils/InvariantNumber.h"

namespace Base::Utils {
namespace {

TEST(InvariantNumberTest, Int32UsesTheIntegerStyle) {
    const std::tuple<const char*, bool, std::int32_t> cases[] = {
        {"42", true, 42},
        {" \t42\n", true, 42},
        {"-42", true, -42},
        {"+42", true, 42},
        {"- 42", false, 0},
        {"4 2", false, 0},
        {"", false, 0},
        {"+", false, 0},
        {"1,000", false, 0},
        {"1.0", false, 0},
        {"0x10", false, 0},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", false, 0},
        {"0042", true, 42}};
    for (const auto& [text, ok, expected] : cases) {
        // 99 is not an expected result in the table, so an output left unwritten shows up as a
        // mismatch.
        std::int32_t value = 99;
        EXPECT_EQ(InvariantNumber::TryParseInt32(text, value), ok) << '"' << text << '"';
        EXPECT_EQ(value, expected) << '"' << text << '"';
    }
}

TEST(InvariantNumberTest, DoubleDefaultStyle) {
    // Group separators are accepted after a first digit without checking their positions, so "3,5"
    // is 35, while ",5" fails. A number too large for a double fails, but one too small becomes 0
    // and succeeds. Parentheses are not part of this default style.
    const std::tuple<const char*, bool, double> cases[] = {
        {"3.5", true, 3.5},    {" -0.25 ", true, -0.25}, {"1,234.5", true, 1234.5},
        {"1e3", true, 1000.0}, {"2.5E-1", true, 0.25},   {".5", true, 0.5},
        {"5.", true, 5.0},     {"1e", false, 0.0},       {"3,5", true, 35.0},
        {",5", false, 0.0},    {"1.2.3", false, 0.0},    {"abc", false, 0.0},
        {"1e400", false, 0.0}, {"1e-400", true, 0.0},    {"Infinity", true, std::numeric_limits<double>::infinity()},
        {"(5)", false, 0.0}};
    for (const auto& [text, ok, expected] : cases) {
        double value = 99;
        EXPECT_EQ(InvariantNumber::TryParseDouble(text, value), ok) << '"' << text << '"';
        EXPECT_EQ(value, expected) << '"' << text << '"';
    }
    // NaN differs from itself, so it cannot go in the table, which compares with EXPECT_EQ.
    double nan = 0;
    EXPECT_TRUE(InvariantNumber::TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}

TEST(InvariantNumberTest, AnyStyleAcceptsCurrencyParenthesesAndTrailingSign) {
    double value = 0;
    EXPECT_TRUE(InvariantNumber::TryParseDouble("(5)", value, NumberStyles::Any));
    EXPECT_EQ(value, -5.0);
    // The two bytes are the UTF-8 form of the generic currency sign. The literal is split because
    // a hex escape takes in all hex digits that follow, and the "1" would otherwise become part of
    // it.
    EXPECT_TRUE(
        InvariantNumber::TryParseDouble("\xC2\xA4"
                                        "1,000.50",
                                        value, NumberStyles::Any));
    EXPECT_EQ(value, 1000.5);
    EXPECT_TRUE(InvariantNumber::TryParseDouble("7-", value, NumberStyles::Any));
    EXPECT_EQ(value, -7.0);
    EXPECT_FALSE(InvariantNumber::TryParseDouble("(5", value, NumberStyles::Any));
}

TEST(InvariantNumberTest, SingleRejectsValuesBeyondFloat) {
    float value = 1;
    EXPECT_TRUE(InvariantNumber::TryParseSingle("0.1", value));
    EXPECT_EQ(value, 0.1f);
    // 1e39 fits a double but exceeds the float maximum of about 3.4e38, so it is rejected instead
    // of turning into infinity. The output, 0.1f from the call before, must become 0.
    EXPECT_FALSE(InvariantNumber::TryParseSingle("1e39", value));
    EXPECT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace Base::Utils
