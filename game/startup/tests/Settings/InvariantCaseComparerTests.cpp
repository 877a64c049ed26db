#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/startup/api/Settings/InvariantCaseComparer.h"

namespace Game::Startup {
namespace {

TEST(InvariantCaseComparer, FoldsLetterCaseOfTheCommonScriptsAndNothingElse) {
    struct Row {
        std::string First;
        std::string Second;
        bool Equal;
    };
    const std::vector<Row> rows = {
        {"", "", true},
        {"Fractions 1", "fRACTIONS 1", true},
        {"abc", "abcd", false},
        {"abc", "abd", false},
        {"ÉCOLE", "école", true},
        {"École", "Ecole", false},  // accents count
        {"ŁÓDŹ", "łódź", true},     // Latin Extended-A
        {"ŸES", "ÿes", true},
        {"ΣΟΦΊΑ", "σοφία", true},  // Greek with an accented capital
        {"ΟΔΟΣ", "οδος", true},
        {"οδος", "οδοσ", true},            // final sigma folds to sigma
        {"МОСКВА Ёж", "москва ёж", true},  // Cyrillic
        {"TIẾNG VIỆT", "tiếng việt", true},
        {"ＡＢＣ", "ａｂｃ", true},  // full width
        {"ß", "SS", false},          // one letter to one letter only
        {"I", "ı", false},           // the Turkish dotless i has no invariant partner
        {"×", "÷", false},
        {std::string("a\xC3", 2), std::string("A\xC3", 2), true},  // a stray byte equals itself
        {std::string("\xC3", 1), std::string("\xE3", 1), false},
        {std::string("\xC0\x80", 2), std::string("\xE0\x80", 2), false},  // overlong forms stay bytes
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.First + " / " + row.Second);
        EXPECT_EQ(InvariantCaseComparer::Equals(row.First, row.Second), row.Equal);
        EXPECT_EQ(InvariantCaseComparer::Equals(row.Second, row.First), row.Equal);
    }
}

}  // namespace
}  // namespace Game::Startup
