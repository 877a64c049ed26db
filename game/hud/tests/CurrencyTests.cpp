/*
 * Tests the animated currency number and the coins that fly to a counter when a reward arrives.
 * The first fixture drives a CurrencyDisplay directly, with a label and an icon on a test canvas.
 * The second wires a CoinGainEffect, injects it from a scope and feeds it reward messages, reading
 * the results from a fake audio manager and the effect's own coin counts. Time moves only when a
 * test steps the engine, so the waits are simulated seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIObjects.h"
#include "game/economy/api/RewardEventArgs.h"
#include "game/hud/Currency/CoinGainEffect.h"
#include "game/hud/Currency/CurrencyDisplay.h"
#include "game/hud/api/testing/HudFakes.h"
#include "game/tower/api/testing/FakeWorldCamera.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Hud::Testing {
namespace {

using Platform::Engine::Color;
using Platform::Engine::Vector3;

// No main camera: the origin's world point is taken as the screen point.
class CurrencyDisplayTest : public ::testing::Test {
protected:
    CurrencyDisplayTest() {
        label = Platform::Ui::UIObjects::Create("Coins", *program.canvasRect)
                    .GetGameObject()
                    .AddComponent<Platform::Ui::Label>();
        // White is the resting colour that the counting test expects to find again once the
        // animation is over.
        label->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
        iconTransform = &Platform::Ui::UIObjects::Create("Icon", *program.canvasRect).GetTransform();
        display.display = label;
        display.icon = iconTransform;
    }
    // Turns seconds into steps of 0.01, so 0.5 becomes 50 steps. Adding 0.5 before the cast rounds
    // to the nearest step, where a quotient just under a whole number would otherwise lose one.
    void Seconds(double seconds) { program.engine.Steps(static_cast<int>(seconds / 0.01 + 0.5), 0.01); }

    Game::UI::Testing::PresentationProgram program;
    Platform::Ui::Label* label = nullptr;
    Platform::Engine::Transform* iconTransform = nullptr;
    CurrencyDisplay display;
};

// From a shown value to a new one: pulses, duration, ease and the icon's peak.
TEST_F(CurrencyDisplayTest, TheSizeOfAChangeSetsItsPulsesDurationEaseAndPeak) {
    struct Case {
        std::int64_t from, to;
        int pulses;
        float duration;
        Platform::Tween::Ease ease;
        float peak;
    };
    // Changes of 1, 50 and 100 give 1, 2 and 4 pulses, and durations from 0.25 up to 1.0 seconds.
    // The drop from 100 to 50 lasts about 0.617 seconds, eases the other way and shrinks the icon
    // to about 0.83 instead of growing it to 1.2.
    const std::vector<Case> cases = {
        {0, 100, 4, 1.0f, Platform::Tween::Ease::InCubic, 1.2f},
        {0, 1, 1, 0.25f, Platform::Tween::Ease::InCubic, 1.2f},
        {100, 50, 2, 0.25f + 0.4898f * 0.75f, Platform::Tween::Ease::OutCubic, 1.0f / 1.2f},
    };
    for (const Case& c : cases) {
        // A new display for each case keeps an earlier animation from changing the starting
        // number.
        CurrencyDisplay fresh;
        fresh.display = label;
        // The instant set fixes the number from which the next change is measured.
        fresh.Set(c.from, true);
        fresh.Set(c.to, false);
        ASSERT_TRUE(fresh.IsAnimating()) << c.to;
        EXPECT_EQ(fresh.Pulses(), c.pulses) << c.to;
        EXPECT_NEAR(fresh.RunningTween()->Duration(false), c.duration, 1e-3f) << c.to;
        EXPECT_EQ(fresh.RunningTween()->GetEase(), c.ease) << c.to;
        EXPECT_FLOAT_EQ(fresh.PeakScale(), c.peak) << c.to;
    }
}

TEST_F(CurrencyDisplayTest, TheFirstSetAppliesEvenForZeroAndTheSameValueTwiceDoesNothing) {
    // A new display already reports 0, yet its first Set must still write the label, so it cannot
    // be skipped as an unchanged value.
    display.Set(0, false);
    EXPECT_TRUE(display.IsAnimating());
    Seconds(0.5);
    EXPECT_EQ(label->GetText(), "0");
    display.Set(0, false);
    EXPECT_FALSE(display.IsAnimating());
}

TEST_F(CurrencyDisplayTest, CountsUpToTheValueAndComesBackToRest) {
    display.Set(0, true);
    display.Set(100, false);
    // A change of 100 lasts 1.0 second, so this stops halfway; the 0.6 seconds further down bring
    // the total to 1.1, past the end.
    Seconds(0.5);
    const std::int64_t midway = display.Shown();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    EXPECT_EQ(label->GetText(), std::to_string(midway));
    Seconds(0.6);
    EXPECT_EQ(label->GetText(), "100");
    EXPECT_FALSE(display.IsAnimating());
    EXPECT_NEAR(iconTransform->GetLocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(label->GetColor().g, 1.0f, 1e-4f) << "back to the resting colour";
}

TEST_F(CurrencyDisplayTest, ANewSetDuringAnAnimationContinuesFromTheShownNumber) {
    display.Set(0, true);
    display.Set(100, false);
    Seconds(0.6);
    const std::int64_t shown = display.Shown();
    ASSERT_GT(shown, 0);
    // Measured from the number on screen the change is 1, which matches the 0 to 1 case above;
    // measured from the old target of 100 it would be far larger.
    display.Set(shown + 1, false);
    // The change is measured from the number on screen: one pulse, the shortest time.
    EXPECT_EQ(display.Pulses(), 1);
    EXPECT_NEAR(display.RunningTween()->Duration(false), 0.25f, 1e-4f);
    EXPECT_EQ(display.RunningTween()->StartValue(), 0) << "not started yet";
    // Just longer than the 0.25 seconds the new tween needs.
    Seconds(0.3);
    EXPECT_EQ(display.Shown(), shown + 1);
}

TEST_F(CurrencyDisplayTest, HugeBalancesTweenAsSixtyFourBitNumbers) {
    // Far above the 32-bit range. A float near this size moves in steps of 524288, so it would
    // lose the added 1000 as well.
    const std::int64_t big = 5'000'000'000'000LL;
    display.Set(big, true);
    EXPECT_EQ(display.Shown(), big);
    display.Set(big + 1000, false);
    Seconds(1.1);
    EXPECT_EQ(display.Shown(), big + 1000);
}

TEST_F(CurrencyDisplayTest, WithoutALabelNothingHappens) {
    CurrencyDisplay bare;
    bare.Set(10, true);
    // Set gives up before it records the number, so the shown value stays at 0.
    EXPECT_EQ(bare.Shown(), 0);
}

class CoinGainTest : public ::testing::Test {
protected:
    // The options are built by a lambda called on the spot, because the program needs them in the
    // initializer list, before the constructor body runs.
    CoinGainTest()
        : program([] {
              Game::UI::Testing::ProgramOptions options;
              options.Register = [](Platform::Di::ContainerBuilder& builder,
                                    const Platform::Bus::MessageBusOptions& bus) {
                  Platform::Bus::RegisterMessageBroker<Game::Economy::RewardEventArgs>(builder, bus);
              };
              return options;
          }()) {
        scope = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(audio).As<Game::Audio::IAudioManager>();
            builder.RegisterInstance(std::make_shared<Game::Tower::Testing::FakeWorldCamera>())
                .As<Game::Tower::IWorldCamera>();
        });
        Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create("CoinGain", *program.canvasRect);
        Platform::Ui::RectTransform& container = Platform::Ui::UIObjects::Create("Coins", root);
        Platform::Ui::RectTransform& counter = Platform::Ui::UIObjects::Create("Counter", root);
        counter.GetTransform().SetPosition({700, 550, 0});
        effect = root.GetGameObject().AddComponent<CoinGainEffect>();
        effect->coinContainer = &container;
        effect->destinationUIElement = &counter;
        effect->coinGainSound = sound;
        effect->gainedCoinTemplate = [](Platform::Ui::RectTransform& parent) {
            return &Platform::Ui::UIObjects::Create("Coin", parent);
        };
        // Comes after the effect's fields are set, so injection meets a fully wired component.
        scope->InjectGameObject(root.GetGameObject());
        origin = &program.scene->CreateGameObject("Enemy");
        origin->GetTransform().SetPosition({100, 100, 0});
    }
    ~CoinGainTest() override {
        if (scope) scope->Dispose();
    }
    void Reward(int amount, Platform::Engine::Transform* from) {
        // The base type is named explicitly because the broker was registered for RewardEventArgs;
        // deduction would pick the derived coin type, which has none here.
        program.Publish<Game::Economy::RewardEventArgs>(Game::Economy::CoinRewardEventArgs(amount, from, "Test"));
    }
    // Same rounding as in the other fixture, with coarser steps of 0.05: 1.0 second is 20 steps.
    void Seconds(double seconds) { program.engine.Steps(static_cast<int>(seconds / 0.05 + 0.5), 0.05); }

    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<FakeAudioManager> audio = std::make_shared<FakeAudioManager>();
    Game::Audio::ClipConfigPtr sound = std::make_shared<Game::Audio::AudioClipConfig>();
    std::shared_ptr<Platform::Di::Container> scope;
    CoinGainEffect* effect = nullptr;
    Platform::Engine::GameObject* origin = nullptr;
};

TEST_F(CoinGainTest, EachRewardFliesItsShareOfCoinsWithOneSoundPerArrival) {
    struct Case {
        int amount;
        std::size_t coins;
    };
    // The number of coins does not grow evenly with the amount: 30 gives 6, 1 still gives one
    // coin, and 1000 gives only 20.
    for (const Case& c : std::vector<Case>{{30, 6}, {1, 1}, {1000, 20}}) {
        // Cleared so that the count below belongs to this reward alone.
        audio->soundEffects.clear();
        Reward(c.amount, &origin->GetTransform());
        Seconds(0.1);
        EXPECT_GT(effect->CoinsInFlight(), 0) << c.amount;
        // Allows 0.45 seconds per coin for the largest case plus one spare second, 10 seconds in
        // total.
        Seconds(20 * 0.45 + 1.0);
        EXPECT_EQ(audio->soundEffects.size(), c.coins) << c.amount;
        EXPECT_EQ(effect->CoinsInFlight(), 0) << c.amount;
        for (const auto& played : audio->soundEffects) EXPECT_EQ(played, sound);
    }
    // The three rewards fly 27 coins together; fewer than 27 were created, so some flew more than
    // once.
    EXPECT_LT(effect->CoinsMade(), 6 + 1 + 20) << "coins come back to the pool and are lent again";
    EXPECT_EQ(audio->fadeIns.front(), 0.0f);
}

TEST_F(CoinGainTest, CoinsStillFlyWhenTheirOriginIsGoneAtOnce) {
    Reward(30, &origin->GetTransform());
    // No frame has run since the reward was published, so the flight cannot rely on the origin
    // still being alive.
    Platform::Engine::GameObject::DestroyImmediate(*origin);
    origin = nullptr;
    Seconds(6 * 0.45 + 1.0);
    EXPECT_EQ(audio->soundEffects.size(), 6u);
}

TEST_F(CoinGainTest, NoOriginOrNothingToGiveShowsNoCoins) {
    // A missing origin, a zero amount and a negative amount are each refused before a coin is
    // created.
    Reward(30, nullptr);
    Reward(0, &origin->GetTransform());
    Reward(-4, &origin->GetTransform());
    Seconds(1.0);
    EXPECT_EQ(effect->CoinsMade(), 0);
    EXPECT_TRUE(audio->soundEffects.empty());
}

TEST_F(CoinGainTest, ACoinLandsOnTheCounterShrunkToNothing) {
    // With no random delay and no scatter, the coin starts exactly at the enemy's position and can
    // be compared exactly.
    effect->randomDelayBetweenCoinsRangeInSeconds = {0.0f, 0.0f};
    effect->coinRandomSpawnPointRadius = 0.0f;
    Reward(1, &origin->GetTransform());
    Seconds(0.05);
    // This reference is used again after the landing, which works because the coin is switched off
    // and kept, not destroyed.
    const Platform::Engine::Transform& coin =
        effect->coinContainer.Get()->GetTransform().GetChild(0)->GetGameObject().GetTransform();
    EXPECT_EQ(coin.GetPosition(), (Vector3{100, 100, 0}));
    Seconds(0.5);
    EXPECT_EQ(audio->soundEffects.size(), 1u);
    EXPECT_EQ(coin.GetPosition(), (Vector3{700, 550, 0}));
    EXPECT_FALSE(coin.GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace Game::Hud::Testing
