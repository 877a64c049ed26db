/*
 * Checks that a standalone player reads ownership from its tower on each call, so a later change
 * shows at once, and reports false without a tower.
 */
#include <gtest/gtest.h>

#include "game/tower/api/StandaloneTowerPlayer.h"
#include "game/tower/api/testing/FakeTower.h"

namespace Game::Tower {
namespace {

using Game::Tower::Testing::FakeTower;

TEST(StandaloneTowerPlayer, IsMineAsksTheTowerEachTime) {
    FakeTower tower;
    StandaloneTowerPlayer player(&tower, nullptr);
    EXPECT_FALSE(player.IsMine());
    tower.mine = true;
    EXPECT_TRUE(player.IsMine());
    player.SetTower(nullptr);
    EXPECT_FALSE(player.IsMine());
}

}  // namespace
}  // namespace Game::Tower
