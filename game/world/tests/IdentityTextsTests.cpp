/*
 * Pins the exact text forms of the loading context and the player metadata, and checks that
 * deriving a context with a match copies rather than changes its source.
 */
#include <gtest/gtest.h>

#include "game/startup/api/GameLoadingContext.h"
#include "game/world/api/PlayerMetadata.h"

namespace Game::World {
namespace {

TEST(GameLoadingContext, TextFormNamesEachMemberWithTheFlagAsTrueOrFalse) {
    EXPECT_EQ(GameLoadingContext("s1", "m9", true).ToString(), "StudentId: s1, MatchId: m9, JoinGivenMatch: True");
    EXPECT_EQ(GameLoadingContext("s1", "", false).ToString(), "StudentId: s1, MatchId: , JoinGivenMatch: False");
}

TEST(GameLoadingContext, WithMatchMakesANewContextAndLeavesItsSourceUnchanged) {
    const GameLoadingContext source("s1", "", false);
    const GameLoadingContext joined = source.WithMatch("m9");
    // Giving a match also turns the join flag from false to true.
    EXPECT_EQ(joined, GameLoadingContext("s1", "m9", true));
    EXPECT_EQ(source, GameLoadingContext("s1", "", false));
}

TEST(PlayerMetadata, TextFormKeepsItsSeparatorsAsWritten) {
    PlayerMetadata metadata("p1", "Ann", "u1", "https://pics/a.png");
    // The third comma has its space before it and not after; that is part of the expected text.
    EXPECT_EQ(metadata.ToString(), "Id :p1, Name :Ann, UserId :u1 ,AvatarUrl :https://pics/a.png");
}

}  // namespace
}  // namespace Game::World
