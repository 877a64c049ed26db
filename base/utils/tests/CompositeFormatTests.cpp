/*
 * Pins down the text produced for numbers and for composite format strings with numbered items.
 * The first half feeds single values and a format to the number formatter, grouped into integers,
 * standard and custom floating point formats, and non-numbers. The second half expands whole
 * strings, whose items pass the part after the colon on as the format and may also set a width.
 * Bad input to either must throw FormatException.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "base/utils/CompositeFormat.h"
#include "base/utils/FormatException.h"
#include "base/utils/NumberFormatter.h"

namespace Base::Utils {
namespace {

struct NumberCase {
    FormatArg Value;
    const char* Format;
    const char* Expected;
};

class NumberFormatterTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormatterTest, FormatsAsTheCompositeRulesSay) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(NumberFormatter::Format(c.Value, c.Format), c.Expected) << "format \"" << c.Format << "\"";
}

// Hexadecimal output of a negative number depends on the width of the argument type: -1 gives
// eight F digits as an int and sixteen as an int64. In the custom format "0," the trailing comma
// divides by a thousand, so 1500 becomes 1.5 and rounds to 2. The D precision is a minimum digit
// count without the sign, hence -5 with D3 is "-005".
INSTANTIATE_TEST_SUITE_P(
    Integers, NumberFormatterTest,
    testing::Values(NumberCase{5, "D2", "05"}, NumberCase{123, "D2", "123"}, NumberCase{-5, "D3", "-005"},
                    NumberCase{0, "D2", "00"}, NumberCase{42, "", "42"}, NumberCase{-42, "G", "-42"},
                    NumberCase{std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
                    NumberCase{255, "X2", "FF"}, NumberCase{255, "x4", "00ff"}, NumberCase{-1, "X", "FFFFFFFF"},
                    NumberCase{std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"}, NumberCase{1234567, "N0", "1,234,567"},
                    NumberCase{5, "F2", "5.00"}, NumberCase{1234, "#,##0", "1,234"}, NumberCase{1500, "0,", "2"},
                    NumberCase{7, "000", "007"}, NumberCase{12345, "G3", "1.23E+04"}));

// Rounding works on decimal digits, not on the stored binary value. The double 2.675 is slightly
// below its literal, but at 15 digits it reads 2.675 again and so rounds to 2.68. The same limit
// turns 0.1 + 0.2 into "0.3", while "R" keeps all digits needed to read the same value back. The
// default format switches to an exponent once the integer part exceeds the precision: 1e15 has 16
// digits. A result that rounds to zero loses its minus sign.
INSTANTIATE_TEST_SUITE_P(StandardFloatingPoint, NumberFormatterTest,
                         testing::Values(
                             // Halves are taken away from zero on the 15 significant digits of a double.
                             NumberCase{2.675, "F2", "2.68"}, NumberCase{1.005, "F2", "1.01"},
                             NumberCase{0.125, "F2", "0.13"}, NumberCase{2.5, "F0", "3"}, NumberCase{-2.5, "F0", "-3"},
                             NumberCase{0.5, "F0", "1"}, NumberCase{-0.001, "F2", "0.00"},
                             NumberCase{3.14159, "F", "3.14"}, NumberCase{1234.5, "N1", "1,234.5"},
                             NumberCase{0.25, "P0", "25 %"}, NumberCase{1234.5678, "E2", "1.23E+003"},
                             // A float carries 7 significant digits, so 2.675f (2.67499995...) still rounds up.
                             NumberCase{2.675f, "F2", "2.68"}, NumberCase{0.1f, "", "0.1"}, NumberCase{1.1f, "", "1.1"},
                             NumberCase{150.5f, "", "150.5"}, NumberCase{1234567.0f, "", "1234567"},
                             NumberCase{12345678.0f, "", "1.234568E+07"}, NumberCase{0.1 + 0.2, "", "0.3"},
                             NumberCase{0.1 + 0.2, "R", "0.30000000000000004"}, NumberCase{1e15, "", "1E+15"},
                             NumberCase{123456789012345.0, "", "123456789012345"}, NumberCase{0.0001, "", "0.0001"},
                             NumberCase{0.00001, "", "1E-05"}, NumberCase{-0.0, "", "0"},
                             NumberCase{std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
                             NumberCase{-std::numeric_limits<double>::infinity(), "", "-Infinity"}));

// Sections separated by semicolons serve positive, negative and zero values. The section for zero
// also applies when rounding leaves nothing: 0.001 with one decimal is 0.0, so "zero" is written.
// A plain percent sign multiplies by 100, but an escaped one is literal text, so 5.0 stays 5. In
// "#,##0,K" the last comma scales 1234 down to 1.
INSTANTIATE_TEST_SUITE_P(
    CustomFloatingPoint, NumberFormatterTest,
    testing::Values(NumberCase{2.0, "0.#", "2"}, NumberCase{2.25, "0.#", "2.3"}, NumberCase{2.94, "0.#", "2.9"},
                    NumberCase{2.96, "0.#", "3"}, NumberCase{0.05, "0.#", "0.1"}, NumberCase{0.04, "0.#", "0"},
                    NumberCase{-0.04, "0.#", "0"}, NumberCase{-1.25, "0.#", "-1.3"}, NumberCase{0.5, "#", "1"},
                    NumberCase{0.4, "#", ""}, NumberCase{1.5, "00.00", "01.50"},
                    NumberCase{1234567.891, "#,##0.00", "1,234,567.89"}, NumberCase{0.256, "0%", "26%"},
                    NumberCase{-3.0, "0;(0)", "(3)"}, NumberCase{0.0, "0;(0);zero", "zero"},
                    NumberCase{0.001, "0.0;(0.0);zero", "zero"}, NumberCase{5.0, "'#'0\\%", "#5%"},
                    NumberCase{1234.0, "0.0E+00", "1.2E+03"}, NumberCase{1234.0, "#,##0,K", "1K"}));

// Values that are not numbers ignore the format, and a null gives an empty string.
INSTANTIATE_TEST_SUITE_P(Others, NumberFormatterTest,
                         testing::Values(NumberCase{true, "", "True"}, NumberCase{false, "D2", "False"},
                                         NumberCase{"text", "D2", "text"}, NumberCase{nullptr, "F2", ""}));

// D and X are defined for integers only, so a floating point value throws even though the letters
// are known. "Q" is no format at all and throws for an integer too.
TEST(NumberFormatterErrorTest, IntegerOnlyFormatsRejectFloatingPoint) {
    EXPECT_THROW(NumberFormatter::Format(1.5, "D2"), FormatException);
    EXPECT_THROW(NumberFormatter::Format(1.5f, "X"), FormatException);
    EXPECT_THROW(NumberFormatter::Format(3, "Q"), FormatException);
}

struct CompositeCase {
    const char* Format;
    const char* Expected;
};

class CompositeFormatTest : public testing::TestWithParam<CompositeCase> {};

// All cases share these four arguments, so index 0 is 7, 1 is "Ava", 2 is 2.345 and 3 is -3.
TEST_P(CompositeFormatTest, ExpandsItems) {
    const CompositeCase& c = GetParam();
    EXPECT_EQ(CompositeFormat::Format(c.Format, 7, "Ava", 2.345, -3), c.Expected);
}

// A positive width pads on the left and a negative one on the right. Doubled braces stand for one
// literal brace, so "{{{0}}}" reads as a brace, the item and a brace, giving "{7}". Spaces around
// the index and width are ignored: "{0 , 3 :D2}" formats 7 as "07" and pads it to three
// characters.
INSTANTIATE_TEST_SUITE_P(Items, CompositeFormatTest,
                         testing::Values(CompositeCase{"plain", "plain"}, CompositeCase{"{0}", "7"},
                                         CompositeCase{"{1} has {0}", "Ava has 7"},
                                         CompositeCase{"{0:D2}:{3:D2}", "07:-03"}, CompositeCase{"{2:F2}", "2.35"},
                                         CompositeCase{"{0,5}|", "    7|"}, CompositeCase{"{1,-5}|", "Ava  |"},
                                         CompositeCase{"{0 , 3 :D2}", " 07"}, CompositeCase{"{{{0}}}", "{7}"},
                                         CompositeCase{"{{0}}", "{0}"}, CompositeCase{"{2:0.#}", "2.3"},
                                         CompositeCase{"{0}{0}", "77"}));

TEST(CompositeFormatErrorTest, MalformedFormatsThrow) {
    for (const char* format : {"{", "}", "{x}", "{0", "{0,}", "{0:D2", "a } b", "{0,-x}"}) {
        EXPECT_THROW(CompositeFormat::Format(format, 1), FormatException) << format;
    }
    // The message is compared as well as the type, so changing its wording breaks this test. FAIL
    // is reached only if nothing was thrown.
    try {
        CompositeFormat::Format("{1}", 1);
        FAIL() << "an index beyond the arguments must throw";
    } catch (const FormatException& error) {
        EXPECT_STREQ(error.what(),
                     "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                     "list.");
    }
}

// The text is three characters but five bytes in UTF-8, because each accented letter takes two. A
// width of 4 must therefore add one space; counting bytes would add none.
TEST(CompositeFormatAlignmentTest, AlignmentCountsCharactersNotBytes) {
    EXPECT_EQ(CompositeFormat::Format("{0,4}", "\xC3\xA9t\xC3\xA9"), " \xC3\xA9t\xC3\xA9");
}

}  // namespace
}  // namespace Base::Utils
