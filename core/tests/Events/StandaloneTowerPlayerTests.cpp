#include <gtest/gtest.h>

#include "core/Events/StandaloneTowerPlayer.h"

// Stands in for the learning tower's interface, which is defined above the core; this
// test binary is the only place that defines it.
namespace Runtime::Tower {
class IKorvoTower {
public:
    virtual ~IKorvoTower() = default;
    virtual bool IsMyTower() const = 0;
};
}  // namespace Runtime::Tower

namespace Runtime::Events {
namespace {

class FakeTower final : public Runtime::Tower::IKorvoTower {
public:
    bool Mine = false;
    bool IsMyTower() const override { return Mine; }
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
