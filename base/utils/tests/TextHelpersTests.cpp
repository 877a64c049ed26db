/*
 * Checks the helpers for plurals, player names, enum names and text similarity through fixed
 * inputs and outputs. Each group is independent and shares no state, except that the enum names
 * are asked for twice to cover the cached answer. The tables hold the borderline inputs, so a
 * changed rule shows up as a single named case.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/utils/EnumExtensions.h"
#include "base/utils/PlayerNameUtils.h"
#include "base/utils/StringPluralization.h"
#include "base/utils/StringSimilarityChecker.h"

namespace Base::Utils {
namespace {

TEST(StringPluralizationTest, FollowsTheRulesInOrder) {
    // Only the number 1 keeps the singular, so 0 gives "parties". A 'y' after a vowel just takes
    // an 's', as in "days". The irregular words ignore case and come out in lower case ("Man" to
    // "men"), while a rule that swaps the ending keeps the stem's case ("PARTY" to "PARTies"). "f"
    // and "fe" have no stem before the ending and just take an 's'.
    const std::tuple<const char*, int, const char*> cases[] = {{"party", 2, "parties"},  {"party", 0, "parties"},
                                                               {"party", 1, "party"},    {"enemy", 3, "enemies"},
                                                               {"day", 2, "days"},       {"Key", 2, "Keys"},
                                                               {"bus", 2, "buses"},      {"box", 2, "boxes"},
                                                               {"Match", 2, "Matches"},  {"dish", 2, "dishes"},
                                                               {"glass", 2, "glasses"},  {"coins", 2, "coins"},
                                                               {"leaf", 2, "leaves"},    {"f", 2, "fs"},
                                                               {"knife", 2, "knives"},   {"fe", 2, "fes"},
                                                               {"coin", 2, "coins"},     {"Man", 2, "men"},
                                                               {"CHILD", 5, "children"}, {"belief", 2, "beliefs"},
                                                               {"PARTY", 2, "PARTies"},  {"", 2, "s"}};
    for (const auto& [text, number, plural] : cases) {
        EXPECT_EQ(StringPluralization::Pluralize(text, number), plural) << text << " x" << number;
    }
}

TEST(PlayerNameUtilsTest, DigitSuffix) {
    // The suffix is a '#' followed by four digits at the end. Three digits or a letter among them
    // do not count, and of two suffixes only the last is removed.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"Ava#1234", true, "Ava"},           {"Ava#123", false, "Ava#123"}, {"Ava1234", false, "Ava1234"},
        {"Ava#1234#5678", true, "Ava#1234"}, {"#1234", true, ""},           {"", false, ""},
        {"Ava#12a4", false, "Ava#12a4"}};
    for (const auto& [name, hasSuffix, stripped] : cases) {
        EXPECT_EQ(PlayerNameUtils::PlayerNameHasDigitSuffix(name), hasSuffix) << name;
        // A name without the suffix comes back unchanged, so callers need not test for it first.
        EXPECT_EQ(PlayerNameUtils::StripPlayerNameDigitSuffix(name), stripped) << name;
    }
}

TEST(EnumExtensionsTest, FriendlyNames) {
    // Each capital after the first character gets a space before it, which splits "HUD" into
    // letters. An underscore becomes a space and the capital after it still gets its own, hence
    // two in "Some  Value"; a capital that already follows a space gets none.
    const std::pair<const char*, const char*> cases[] = {{"GameReady", "Game Ready"},
                                                         {"HUD", "H U D"},
                                                         {"HighlightCompletedBlocks", "Highlight Completed Blocks"},
                                                         {"Some_Value", "Some  Value"},
                                                         {"None", "None"},
                                                         {"Level2Boss", "Level2 Boss"},
                                                         {"HeavyObjects, SmallProps", "Heavy Objects, Small Props"}};
    for (const auto& [member, friendly] : cases) {
        EXPECT_EQ(EnumExtensions::GetFriendlyEnumName(member), friendly);
        EXPECT_EQ(EnumExtensions::GetFriendlyEnumName(member), friendly) << "cached";
    }
}

TEST(StringSimilarityCheckerTest, NormalizeIgnoresAccentsAndCase) {
    // The literal is split because a hexadecimal escape takes in all the hex digits that follow,
    // and the 'c' of "clair" is one.
    EXPECT_EQ(StringSimilarityChecker::NormalizeString("\xC3\x89"
                                                       "clair"),
              "eclair");                                                                      // Éclair
    // The accent is a separate character here and is dropped, so both ways of writing an accented
    // letter end up alike.
    EXPECT_EQ(StringSimilarityChecker::NormalizeString("Cafe\xCC\x81"), "cafe");              // e + combining acute
    EXPECT_EQ(StringSimilarityChecker::NormalizeString("\xC3\x98resund"), "\xC3\xB8resund");  // Ø has no decomposition
    EXPECT_EQ(StringSimilarityChecker::NormalizeString("\xD0\x81\xD0\x96"), "\xD0\xB5\xD0\xB6");  // Ё Ж -> е ж
}

TEST(StringSimilarityCheckerTest, DistancesAndSimilarity) {
    // Three edits: 'k' to 's', 'e' to 'i', and a 'g' added.
    EXPECT_EQ(StringSimilarityChecker::LevenshteinDistance("kitten", "sitting"), 3);
    EXPECT_EQ(StringSimilarityChecker::LevenshteinDistance("", "abc"), 3);
    EXPECT_EQ(StringSimilarityChecker::LevenshteinDistance("abc", ""), 3);
    // Counts characters and not bytes, and does not strip accents: two letters differ, although
    // each accented one takes two bytes.
    EXPECT_EQ(StringSimilarityChecker::LevenshteinDistance("\xC3\xA9t\xC3\xA9", "ete"), 2);
    EXPECT_FLOAT_EQ(StringSimilarityChecker::LevenshteinSimilarity("Jump", "jump"), 1.0f);
    // One edit over the longer length of 5 gives 1 - 1/5 = 0.8.
    EXPECT_FLOAT_EQ(StringSimilarityChecker::LevenshteinSimilarity("jump", "jumps"), 0.8f);
    // NaN is unequal even to itself, so it takes isnan to check for it.
    EXPECT_TRUE(std::isnan(StringSimilarityChecker::LevenshteinSimilarity("", "")));
    // The limit is inclusive: one replaced letter passes with a limit of 1, while "dunse" needs
    // two and fails.
    EXPECT_TRUE(StringSimilarityChecker::CompareStrings("Dance", "danse", 1));
    EXPECT_FALSE(StringSimilarityChecker::CompareStrings("Dance", "dunse", 1));
}

TEST(StringSimilarityCheckerTest, BestMatch) {
    // "jump" scores 1 - 1/4 = 0.75 and "jumps" 1 - 2/5 = 0.6.
    EXPECT_EQ(StringSimilarityChecker::GetBestMatch("jmp", {"run", "jump", "jumps"}), "jump");
    // Both candidates score 0.5, and the earlier one wins.
    EXPECT_EQ(StringSimilarityChecker::GetBestMatch("ab", {"ax", "xb"}), "ax");
    EXPECT_EQ(StringSimilarityChecker::GetBestMatch("", {"", "a"}), "a");
    EXPECT_EQ(StringSimilarityChecker::GetBestMatch("", {""}), "");
    EXPECT_EQ(StringSimilarityChecker::GetBestMatch("x", {}), std::nullopt);
}

}  // namespace
}  // namespace Base::Utils
