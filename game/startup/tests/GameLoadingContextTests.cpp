/*
 * Checks the loading context's text form and that it behaves as a value, with WithMatch returning
 * a changed copy.
 */
#include <gtest/gtest.h>

#include "game/startup/api/GameLoadingContext.h"

namespace Game::Startup {
namespace {

TEST(GameLoadingContext, TextFormNamesEachMemberWithTheFlagAsTrueOrFalse) {
    EXPECT_EQ(GameLoadingContext("s1", "m9", true).ToString(), "StudentId: s1, MatchId: m9, JoinGivenMatch: True");
    EXPECT_EQ(GameLoadingContext("s1", "", false).ToString(), "StudentId: s1, MatchId: , JoinGivenMatch: False");
}

TEST(GameLoadingContext, WithMatchMakesANewContextAndLeavesItsSourceUnchanged) {
    const GameLoadingContext source("s1", "", false);
    const GameLoadingContext joined = source.WithMatch("m9");
    // Besides the match id, the copy has its join flag turned on, although the source had it off.
    EXPECT_EQ(joined, GameLoadingContext("s1", "m9", true));
    EXPECT_EQ(source, GameLoadingContext("s1", "", false));
}

}  // namespace
}  // namespace Game::Startup
