/*
 * Pins down the exact text that the string helpers return, mostly through tables of input and
 * expected output. The random generator is checked twice: with its own source for length and
 * alphabet, and with a scripted source where each character can be predicted.
 */
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/utils/StringUtils.h"

namespace Base::Utils {
namespace {

TEST(StringUtilsTest, RankPostfix) {
    // The numbers ending in 11 and 12 take "th" despite their last digit, also above a hundred,
    // and negative numbers take "th" throughout, as -22 shows.
    const std::pair<int, const char*> cases[] = {
        {1, "st"},  {2, "nd"},   {3, "rd"},   {4, "th"},   {11, "th"},   {12, "th"}, {13, "th"}, {21, "st"},
        {22, "nd"}, {111, "th"}, {112, "th"}, {122, "nd"}, {1001, "st"}, {0, "th"},  {-1, "th"}, {-22, "th"}};
    for (const auto& [number, postfix] : cases) EXPECT_EQ(StringUtils::GetRankPostfix(number), postfix) << number;
}

TEST(StringUtilsTest, NumberForDisplayTruncatesFromTenThousand) {
    // Digits are cut and not rounded, so 10999 gives 10K and 999999 stays 999K; -25000 is written
    // out in full.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},           {-25000, "-25000"},  {9999, "9999"},
                                                          {10000, "10K"},     {10999, "10K"},      {999999, "999K"},
                                                          {1000000, "1M"},    {1500000, "1M"},     {999999999, "999M"},
                                                          {1000000000, "1B"}, {25700000000, "25B"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(StringUtils::FormatNumberForDisplay(number), text) << number;
}

TEST(StringUtilsTest, ColorTagIsUpperCaseRgba) {
    // 0.5 of 255 is 127.5, which rounds up to 128, or 80 in hexadecimal.
    EXPECT_EQ(StringUtils::WithColorTag("Hi", Platform::Engine::Color(1.0f, 0.5f, 0.0f, 1.0f)),
              "<color=#FF8000FF>Hi</color>");
    // Channels outside 0 to 1 are clamped: 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(StringUtils::WithColorTag("x", Platform::Engine::Color(2.0f, -1.0f, 0.2f, 0.0f)),
              "<color=#FF003300>x</color>");
}

TEST(StringUtilsTest, FontSizeUsesTheGeneralNumberFormat) {
    EXPECT_EQ(StringUtils::WithFontSizePercent("Big", 150.0f), "<size=150%>Big</size>");
    EXPECT_EQ(StringUtils::WithFontSizePercent("Small", 75.5f), "<size=75.5%>Small</size>");
}

TEST(StringUtilsTest, GenerateRandomDrawsFromTheAlphabet) {
    EXPECT_EQ(StringUtils::GenerateRandom(0, StringUtils::Characters), "");
    const std::string verifier = StringUtils::GenerateRandom(128, StringUtils::Characters);
    ASSERT_EQ(verifier.size(), 128u);
    EXPECT_EQ(verifier.find_first_not_of(StringUtils::Characters), std::string::npos);
    EXPECT_NE(verifier, StringUtils::GenerateRandom(128, StringUtils::Characters));
    EXPECT_EQ(StringUtils::GenerateRandom(16, "a"), std::string(16, 'a'));
}

TEST(StringUtilsTest, GenerateRandomRedrawsTheBytesThatWouldFavourTheFirstCharacters) {
    // 62 characters: bytes 248..255 would map onto 'a'..'h' a fifth time.
    std::vector<std::vector<unsigned char>> rounds = {{0, 248, 61, 255}, {62, 249}, {7}};
    std::vector<std::size_t> asked;
    std::size_t round = 0;
    const std::string text =
        StringUtils::GenerateRandom(4, StringUtils::Characters, [&](std::span<unsigned char> bytes) {
            asked.push_back(bytes.size());
            // Each scripted round must be exactly as long as the request, since the copy is
            // bounded by the script and not by the span.
            std::copy(rounds[round].begin(), rounds[round].end(), bytes.begin());
            ++round;
        });
    // Bytes from 248 up are dropped and the rest taken modulo 62: 0 and 61 give 'a' and '9', then
    // 62 wraps to 'a', then 7 gives 'h'.
    EXPECT_EQ(text, "a9ah");
    EXPECT_EQ(asked, (std::vector<std::size_t>{4, 2, 1}));
}

}  // namespace
}  // namespace Base::Utils
