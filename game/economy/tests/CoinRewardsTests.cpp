/*
 * Checks how coin rewards are multiplied, announced, retried and shown as bonus notices, with the
 * real reward service running on the test economy. Each test gives coins through the service, then
 * reads the cached balance, the announced events, the notices or the log. A coin balance is loaded
 * first, and retries and the bonus timer advance only as the test steps the loop.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Log/ILogHandler.h"
#include "game/economy/CoinRewardsService.h"
#include "game/economy/api/RewardEventArgs.h"
#include "game/economy/api/testing/EconomyTestProgram.h"
#include "game/economy/api/testing/RewardTestFakes.h"

namespace Game::Economy::Testing {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// The economy with the reward service on it, a character and one world-event provider.
struct RewardProgram {
    // Program's constructor calls the Register callback while it builds the container, so the
    // callback may use only members declared before Program. Player, WorldEvents and Notifications
    // are; Rewards and Announced do not exist yet, which is why Rewards is resolved in the body.
    RewardProgram()
        : Program([this] {
              EconomyProgramOptions options;
              options.Register = [this](Platform::Di::ContainerBuilder& builder) {
                  // The economy's own registrations include no broker for rewards, so it is added
                  // here for the service to publish on and the test to listen to.
                  Platform::Bus::RegisterMessageBroker<Game::Economy::RewardEventArgs>(
                      builder, Platform::Bus::MessageBusOptions{});
                  builder.RegisterInstance(Player).As<Game::Character::IRoamingPlayer>();
                  builder.RegisterInstance(WorldEvents).As<ICurrencyMultiplierProvider>();
                  builder.RegisterInstance(Notifications).As<Game::UI::INotificationService>();
                  auto texts = std::make_shared<Game::UI::LocalizationDatabase>();
                  texts->BonusCoinsRewardNotification.defaultValue = "+{0} bonus coins";
                  builder.RegisterInstance(texts);
                  builder.RegisterEntryPoint<CoinRewardsService>().As<ICoinRewardService>().AsSelf();
              };
              return options;
          }()) {
        Rewards = Program.Container->Resolve<CoinRewardsService>();
        // Gives the cache a known Coin balance, so Coins() answers 0 rather than the -1 that
        // stands for no cached balance.
        Program.Coins->Load(GameCurrencyType::Coin, 0);
        _announced =
            Program.Container->Resolve<Platform::Bus::ISubscriber<Game::Economy::RewardEventArgs>>()->Subscribe(
                [this](const Game::Economy::RewardEventArgs& reward) {
                    Announced.push_back({reward.Amount(), reward.RewardSource()});
                });
    }

    Base::Results::APIResponse<> Give(std::int32_t amount, bool ignoreMultiplier = false) {
        return Program.Await(Rewards->GiveCoinRewardAsync(amount, nullptr, "McqTreasureChest", ignoreMultiplier, {}));
    }
    std::int64_t Coins() { return Program.Cached(GameCurrencyType::Coin).value_or(-1); }

    std::shared_ptr<FakeRoamingPlayer> Player = std::make_shared<FakeRoamingPlayer>();
    std::shared_ptr<FakeMultiplierProvider> WorldEvents = std::make_shared<FakeMultiplierProvider>();
    std::shared_ptr<RecordingNotifications> Notifications = std::make_shared<RecordingNotifications>();
    EconomyProgram Program;
    std::shared_ptr<CoinRewardsService> Rewards;
    std::vector<std::pair<std::int32_t, std::string>> Announced;

private:
    Platform::Bus::Subscription _announced;
};

// The rules' examples (code defaults, no world event) and the edges around them: a
// multiplier below 1, one ignored, remote values that are not finite, and products that
// no 32-bit amount holds.
TEST(CoinRewardsTest, MultipliedAmountsRoundHalfToEvenAndStayWithinRange) {
    struct Case {
        const char* Name;
        std::int32_t Amount;
        // No value leaves the stat unset on the player, which is a different case from setting it
        // to 0.
        std::optional<float> Prosperity;
        std::optional<float> Luck;
        float WorldEvent;
        bool IgnoreMultiplier;
        std::int64_t Coins;
        std::int32_t Bonus;
    };
    // The expected coins fit a multiplier of 1 plus Luck / 10 plus the world event, and Prosperity
    // 1 adds 2: Luck 2 gives 1.2, so 10 becomes 12. Ties go to the even number, so 12.5 gives 12
    // and 7.5 gives 8. A value that is not finite is left out, and 2'000'000'000 times 4 is held
    // at the 32-bit maximum. Bonus is the coins given minus the amount asked for, except that it
    // stays 0 when nothing is given.
    const std::vector<Case> cases{
        {"luck 2", 10, 0.0f, 2.0f, 0, false, 12, 2},
        {"luck 2.5: 12.5 rounds to 12", 10, 0.0f, 2.5f, 0, false, 12, 2},
        {"multiplier 1.5: 7.5 rounds to 8", 5, 0.0f, 5.0f, 0, false, 8, 3},
        {"prosperity above 0", 10, 1.0f, 0.0f, 0, false, 30, 20},
        {"negative luck", 10, 0.0f, -5.0f, 0, false, 5, -5},
        {"ignoreMultiplier", 10, 1.0f, 2.0f, 0, true, 10, 0},
        {"a running world event", 10, std::nullopt, std::nullopt, 0.5f, false, 15, 5},
        {"a world event that is not a number", 10, std::nullopt, 2.0f, NaN, false, 12, 2},
        {"an infinite world event", 10, std::nullopt, std::nullopt, Infinity, false, 10, 0},
        {"infinite luck", 10, 0.0f, Infinity, 0, false, 10, 0},
        {"a product beyond 32 bits", 2'000'000'000, std::nullopt, std::nullopt, 3.0f, false,
         std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max() - 2'000'000'000},
        {"nothing earned", 0, std::nullopt, 2.0f, 0, false, 0, 0},
        {"a multiplier of 0 or less", 10, 0.0f, -10.0f, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new program for each case, so bonuses, notices and log entries of one cannot count in
        // the next.
        RewardProgram rewards;
        if (c.Prosperity) rewards.Player->Set("Prosperity", *c.Prosperity);
        if (c.Luck) rewards.Player->Set("Luck", *c.Luck);
        rewards.WorldEvents->Value = c.WorldEvent;
        EXPECT_TRUE(rewards.Give(c.Amount, c.IgnoreMultiplier).Success());
        EXPECT_EQ(rewards.Coins(), c.Coins);
        EXPECT_EQ(rewards.Rewards->BonusTotal(), c.Bonus);
        if (c.Coins > 0) {
            // The event carries the multiplied amount, not the one asked for.
            EXPECT_EQ(rewards.Announced, (std::vector<std::pair<std::int32_t, std::string>>{
                                             {static_cast<std::int32_t>(c.Coins), "McqTreasureChest"}}));
        } else {
            EXPECT_TRUE(rewards.Announced.empty());
            // A reward that comes to 0 coins succeeds without any change sent to the backend.
            EXPECT_TRUE(rewards.Program.Coins->Changes.empty());
        }
        // A negative bonus lowers the total but shows no notice.
        EXPECT_EQ(rewards.Notifications->Toasts.size(), c.Bonus > 0 ? 1u : 0u);
        // A warning is expected exactly when an input is not finite; the clamped and zero cases
        // must log none.
        const bool refusedValue = !std::isfinite(c.WorldEvent) || (c.Luck && !std::isfinite(*c.Luck));
        EXPECT_EQ(rewards.Program.Log.Count(Platform::Log::LogType::Warning) > 0, refusedValue);
    }
}

// Bonuses within 0.6 s add up, each shown in a new notice; the total restarts 0.6 s of
// game time after the last one, and at any game-state change.
TEST(CoinRewardsTest, BonusNoticesShowTheRunningTotalUntilItIsReset) {
    RewardProgram rewards;
    auto& loop = rewards.Program.Loop;
    rewards.Player->Set("Luck", 2.0f);
    rewards.Give(10);
    loop.Steps(3, 0.1);
    rewards.Give(10);
    EXPECT_EQ(rewards.Notifications->Messages(), (std::vector<std::string>{"+2 bonus coins", "+4 bonus coins"}));
    EXPECT_EQ(rewards.Notifications->Toasts[1].Type, Game::UI::NotificationType::Success);
    EXPECT_EQ(rewards.Notifications->Toasts[1].Flags, Game::UI::NotificationFlags::AutoDismiss);
    EXPECT_EQ(rewards.Notifications->Toasts[1].Lifetime, 0.6f);
    // Checked at 0.5 s and 0.7 s, on either side of the 0.6 s limit. By the first check the first
    // bonus is 0.8 s old, so a total still at 4 shows that the second bonus restarted the timer.
    loop.Steps(5, 0.1);
    EXPECT_EQ(rewards.Rewards->BonusTotal(), 4) << "0.5 s after the second bonus";
    loop.Steps(2, 0.1);
    EXPECT_EQ(rewards.Rewards->BonusTotal(), 0);

    // A multiplier below 1 lowers the total without a notice; the next notice shows the
    // lowered total.
    rewards.Give(10);
    // Luck 2 has brought the total to 2; Luck -5 turns 10 coins into 5 and takes it to -3, and
    // Luck 5 then adds 5 for the +2 shown below. Only the two gains add notices, which makes 4
    // with the earlier two.
    rewards.Player->Set("Luck", -5.0f);
    rewards.Give(10);
    EXPECT_EQ(rewards.Rewards->BonusTotal(), -3);
    rewards.Player->Set("Luck", 5.0f);
    rewards.Give(10);
    EXPECT_EQ(rewards.Notifications->Messages().back(), "+2 bonus coins");
    EXPECT_EQ(rewards.Notifications->Toasts.size(), 4u);

    // The total is 2 here, so the 0 checked next shows a reset.
    rewards.Program.SetState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    EXPECT_EQ(rewards.Rewards->BonusTotal(), 0);
}

// The coins are announced only once they are in the economy: a failed change is tried
// again, and a reward that keeps failing puts the balance back and is never announced.
TEST(CoinRewardsTest, AFailedCoinChangeIsRetriedAndNeverAnnouncedUnlessGiven) {
    RewardProgram rewards;
    rewards.Program.Coins->Load(GameCurrencyType::Coin, 50);
    rewards.Program.Coins->FailNext = 1;
    // Not awaited, so the balance can be checked between the refused attempt and the retry.
    auto giving = rewards.Rewards->GiveCoinRewardAsync(10, nullptr, "CombatEntityDeath", false, {});
    EXPECT_EQ(rewards.Coins(), 50) << "the failed attempt's optimistic coins are taken back";
    EXPECT_TRUE(rewards.Announced.empty());
    // Up to 200 frames of 0.1 s leave 20 s of stepped time for the waits between attempts.
    rewards.Program.Loop.StepUntil([&] { return giving.IsCompleted(); }, 200, 0.1);
    ASSERT_TRUE(giving.IsCompleted());
    EXPECT_TRUE(giving.GetResult().Success());
    EXPECT_EQ(rewards.Coins(), 60);
    EXPECT_EQ(rewards.Program.Coins->Backend[GameCurrencyType::Coin], 60) << "paid once";
    EXPECT_EQ(rewards.Announced.size(), 1u);

    // Refuses exactly three attempts; a fourth would succeed, so the failure below shows that the
    // service gives up after the third.
    rewards.Program.Coins->FailNext = 3;
    rewards.Program.BalanceEvents.clear();
    auto failing = rewards.Rewards->GiveCoinRewardAsync(10, nullptr, "CombatEntityDeath", false, {});
    rewards.Program.Loop.StepUntil([&] { return failing.IsCompleted(); }, 200, 0.1);
    ASSERT_TRUE(failing.IsCompleted());
    // The failure arrives as a response carrying the exception's text, not as a raised exception.
    const auto response = failing.GetResult();
    EXPECT_FALSE(response.Success());
    EXPECT_EQ(response.Error().value_or(""), "change refused");
    EXPECT_EQ(rewards.Coins(), 60);
    // Two attempts for the first reward and three for this one; putting the cached balance back
    // sends no change of its own.
    EXPECT_EQ(rewards.Program.Coins->Changes.size(), 5u);
    // Still the one event from the first reward.
    EXPECT_EQ(rewards.Announced.size(), 1u);
    EXPECT_TRUE(rewards.Program.Log.Contains(Platform::Log::LogType::Error,
                                             "a reward of 10 coins from CombatEntityDeath could not be given"));
}

}  // namespace
}  // namespace Game::Economy::Testing
