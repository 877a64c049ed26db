/*
 * Checks that StandaloneTowerPlayer::IsMine asks its tower at each call, so a change of owner
 * shows at once, and that it answers false when the tower is null.
 */
#include <gtest/gtest.h>

#include "game/tower/api/IKorvoTower.h"
#include "game/tower/api/StandaloneTowerPlayer.h"

namespace Game::World {
namespace {

class FakeTower final : public Game::Tower::IKorvoTower {
public:
    bool Mine = false;
    bool IsMyTower() const override { return Mine; }
    Game::Tower::TowerState TowerState() const override { return Game::Tower::TowerState::Ready; }
};

TEST(StandaloneTowerPlayer, IsMineAsksTheTowerEachTime) {
    // Declared before the player, which gets a plain pointer to it, so it outlives the player.
    FakeTower tower;
    StandaloneTowerPlayer player(&tower, nullptr);
    EXPECT_FALSE(player.IsMine());
    tower.Mine = true;
    EXPECT_TRUE(player.IsMine());
    player.SetTower(nullptr);
    EXPECT_FALSE(player.IsMine());
}

}  // namespace
}  // namespace Game::World
