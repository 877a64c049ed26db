#include <gtest/gtest.h>

#include "game/tower/api/IKorvoTower.h"
#include "game/tower/api/StandaloneTowerPlayer.h"

namespace Runtime::Events {
namespace {

class FakeTower final : public Runtime::Tower::IKorvoTower {
public:
    bool Mine = false;
    bool IsMyTower() const override { return Mine; }
    Runtime::Tower::TowerState TowerState() const override { return Runtime::Tower::TowerState::Ready; }
};

TEST(StandaloneTowerPlayer, IsMineAsksTheTowerEachTime) {
    FakeTower tower;
    StandaloneTowerPlayer player(&tower, nullptr);
    EXPECT_FALSE(player.IsMine());
    tower.Mine = true;
    EXPECT_TRUE(player.IsMine());
    player.SetTower(nullptr);
    EXPECT_FALSE(player.IsMine());
}

}  // namespace
}  // namespace Runtime::Events
