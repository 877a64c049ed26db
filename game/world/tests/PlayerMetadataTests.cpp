/*
 * Pins the exact text of PlayerMetadata::ToString, including the uneven spaces around its colons
 * and last comma.
 */
#include <gtest/gtest.h>

#include "game/world/api/PlayerMetadata.h"

namespace Game::World {
namespace {

TEST(PlayerMetadata, TextFormKeepsItsSeparatorsAsWritten) {
    PlayerMetadata metadata("p1", "Ann", "u1", "https://pics/a.png");
    EXPECT_EQ(metadata.ToString(), "Id :p1, Name :Ann, UserId :u1 ,AvatarUrl :https://pics/a.png");
}

}  // namespace
}  // namespace Game::World
