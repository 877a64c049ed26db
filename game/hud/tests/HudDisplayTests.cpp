/*
 * Tests how the main HUD display reacts to messages about balances, the player's tower and the
 * game state. The fixture builds a small HUD with labels, an animator and one hidden object,
 * registers fakes in a child scope and injects the HUD from it. The tests change a fake first and
 * then publish the matching message through small helpers. They check labels, animator triggers,
 * sounds and notices without stepping the engine, so what they see is the handlers' immediate
 * effect.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIObjects.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/economy/api/testing/FakeEconomyCollection.h"
#include "game/hud/Display/HUDDisplay.h"
#include "game/hud/api/testing/HudFakes.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/ui/api/testing/PresentationProgram.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Hud::Testing {
namespace {

using Game::Economy::GameCurrencyType;
using Game::Economy::PlayerCurrencyBalanceChangedEventArgs;

Game::UI::Testing::ProgramOptions DisplayOptions() {
    Game::UI::Testing::ProgramOptions options;
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<PlayerCurrencyBalanceChangedEventArgs>(builder, bus);
    };
    return options;
}

class HudDisplayTest : public ::testing::Test {
protected:
    // The fakes are created by their member initializers, so they can be filled here and handed to
    // the scope further down.
    HudDisplayTest() : program(DisplayOptions()) {
        texts->LocalTowerIsReadyMsg.defaultValue = "Your tower is ready";
        tower->mine = true;
        tower->stack.completedStandards = 12;
        tower->stack.xp = {340, 1000};
        auto& root = Platform::Ui::UIObjects::Create("Hud", *program.canvasRect);
        // Only these two currencies get a display, and the first test relies on Diamond having no
        // balance at the start.
        for (GameCurrencyType currency : {GameCurrencyType::Coin, GameCurrencyType::Diamond}) {
            auto display = std::make_shared<CurrencyDisplay>();
            display->display = Label(root, "Currency");
            displays[currency] = display;
        }
        animator = root.GetGameObject().AddComponent<Platform::Engine::Animator>();
        studentOnly = &Platform::Ui::UIObjects::Create("StudentOnly", root).GetGameObject();
        // Hidden at the start, so the game-ready test can tell that the HUD switched it on.
        studentOnly->SetActive(false);

        hud = root.GetGameObject().AddComponent<HUDDisplay>();
        hud->layoutRoot = &root;
        // Two labels for one value check that the whole list is written, not just its first entry.
        hud->standardsCompletedTexts = {Label(root, "Standards"), Label(root, "Standards2")};
        hud->xpCompletedTexts = {Label(root, "Xp")};
        hud->currencyDisplays = displays;
        hud->lightningStrikeAnimator = animator;
        hud->lightingAudioClip = std::make_shared<Game::Audio::AudioClipConfig>();
        hud->schoolShopCategoryStudentObjects = {studentOnly};

        scope = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
            builder.RegisterInstance(tower).As<Game::Tower::IPlayerTower>();
            builder.RegisterInstance(economy).As<Game::Economy::IGameEconomyServiceCollection>();
            builder.RegisterInstance(texts);
            builder.RegisterInstance(std::make_shared<Game::Startup::GameConfig>());
            builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
            builder.RegisterInstance(audio).As<Game::Audio::IAudioManager>();
        });
        // Runs last in the constructor, when the HUD's fields are wired and the scope holds the
        // fakes.
        scope->InjectGameObject(root.GetGameObject());
    }
    // Needs no null check, because the constructor always creates the scope. It is disposed before
    // the program member goes away.
    ~HudDisplayTest() override { scope->Dispose(); }

    Platform::Ui::Label* Label(Platform::Ui::RectTransform& parent, const char* name) {
        return Platform::Ui::UIObjects::Create(name, parent).GetGameObject().AddComponent<Platform::Ui::Label>();
    }
    void Balance(GameCurrencyType currency, std::int64_t value) {
        // The stored balance changes before the message goes out, so a handler sees the same
        // number in the economy and in the message.
        economy->Balances[currency] = value;
        program.Publish(PlayerCurrencyBalanceChangedEventArgs(currency, value));
    }
    // Sends the address of the same fake that is registered as the player's tower, which marks the
    // change as the player's own.
    void OwnTowerChanged() { program.Publish(Game::Tower::TowerStatusChangedEventArgs(tower.get(), {}, false)); }
    // Publishes a state that is not game-ready, which the HUD treats as having left the game.
    void Loading() { program.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>()); }
    void Ready() { program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student")); }

    // Declared first so that it outlives the scope and the plain pointers into its scene.
    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<FakeTower> tower = std::make_shared<FakeTower>();
    std::shared_ptr<Game::Economy::Testing::FakeEconomyCollection> economy =
        std::make_shared<Game::Economy::Testing::FakeEconomyCollection>();
    std::shared_ptr<Game::UI::LocalizationDatabase> texts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<FakeAudioManager> audio = std::make_shared<FakeAudioManager>();
    std::map<GameCurrencyType, std::shared_ptr<CurrencyDisplay>> displays;
    Platform::Engine::Animator* animator = nullptr;
    Platform::Engine::GameObject* studentOnly = nullptr;
    HUDDisplay* hud = nullptr;
    std::shared_ptr<Platform::Di::Container> scope;
};

// The first balances after a load jump into place, the next ones count; a currency the
// economy has no balance for is left alone; leaving the game makes the next ones jump again.
TEST_F(HudDisplayTest, TheFirstBalancesAfterALoadAreShownAtOnceAndLaterOnesAnimate) {
    Balance(GameCurrencyType::Coin, 250);
    // No frame has run since the message, so the full 250 can only come from an instant set.
    EXPECT_EQ(displays[GameCurrencyType::Coin]->Shown(), 250);
    EXPECT_FALSE(displays[GameCurrencyType::Coin]->IsAnimating());
    EXPECT_EQ(displays[GameCurrencyType::Coin]->display.Get()->GetText(), "250");
    EXPECT_EQ(displays[GameCurrencyType::Diamond]->display.Get()->GetText(), "");

    // Coin's message already used up the instant set, so Diamond animates even though it has not
    // shown a number before.
    Balance(GameCurrencyType::Diamond, 7);
    EXPECT_TRUE(displays[GameCurrencyType::Diamond]->IsAnimating());
    EXPECT_TRUE(displays[GameCurrencyType::Coin]->Shown() == 250);

    Loading();
    // Leaving the game arms the instant set again, and the 900 below then replaces 250 without
    // counting.
    EXPECT_TRUE(hud->InstantCurrencySet());
    Balance(GameCurrencyType::Coin, 900);
    EXPECT_EQ(displays[GameCurrencyType::Coin]->Shown(), 900);
    EXPECT_FALSE(displays[GameCurrencyType::Coin]->IsAnimating());
}

TEST_F(HudDisplayTest, TheOwnTowerReadyShowsStandardsAndXpAndOtherTowersAreIgnored) {
    OwnTowerChanged();
    EXPECT_EQ(hud->standardsCompletedTexts[0].Get()->GetText(), "12");
    EXPECT_EQ(hud->standardsCompletedTexts[1].Get()->GetText(), "12");
    // Of the pair 340 and 1000, only the first number reaches the label.
    EXPECT_EQ(hud->xpCompletedTexts[0].Get()->GetText(), "340");

    // The new count of 13 must not appear: the first message is about another tower, and the
    // second is about the own tower while it is repainting. The final check for 12 covers both.
    tower->stack.completedStandards = 13;
    FakeTower other;
    program.Publish(Game::Tower::TowerStatusChangedEventArgs(&other, {}, false));
    tower->state = Game::Tower::TowerState::Repainting;
    OwnTowerChanged();
    EXPECT_EQ(hud->standardsCompletedTexts[0].Get()->GetText(), "12");
}

// The meter strikes when today's block completes: the stack's daily target is one, the
// value the meter actually reaches.
TEST_F(HudDisplayTest, TheLightningStrikesOnceWhenTheDailyTargetIsReached) {
    OwnTowerChanged();
    // The first change arrives with the daily block unfinished, so nothing strikes.
    EXPECT_EQ(animator->TimesSet("Thunder"), 0);

    tower->stack.completedDailyBlock = true;
    OwnTowerChanged();
    EXPECT_EQ(hud->QuestsMeterValue(), 1);
    EXPECT_EQ(animator->TimesSet("Thunder"), 1);
    // Ends the test when the sound is missing, since the next lines read element 0.
    ASSERT_EQ(audio->soundEffects.size(), 1u);
    EXPECT_EQ(audio->soundEffects[0], hud->lightingAudioClip);
    EXPECT_EQ(audio->fadeIns[0], 0.0f);

    // The meter is still at 1, so a repeated message brings no second strike.
    OwnTowerChanged();
    EXPECT_EQ(animator->TimesSet("Thunder"), 1);

    // Without a stack the meter falls back to 0 instead of keeping its last value.
    tower->hasStack = false;
    OwnTowerChanged();
    EXPECT_EQ(hud->QuestsMeterValue(), 0);
}

TEST_F(HudDisplayTest, GameReadyAnnouncesTheReadyTowerAndShowsTheStudentOnlyObjects) {
    Ready();
    EXPECT_TRUE(studentOnly->IsActiveSelf());
    // The objects appear whether or not notices are enabled; the announcement waits for the
    // setting switched on below.
    EXPECT_TRUE(notifications->Notices().empty());

    notifications->NotifyTowerStateChanges = true;
    Ready();
    EXPECT_EQ(notifications->Notices(), (std::vector<std::string>{"Success: Your tower is ready"}));

    tower->state = Game::Tower::TowerState::Creating;
    Ready();
    // A tower still being created is not announced, so the count stays at the one notice from
    // before.
    EXPECT_EQ(notifications->Notices().size(), 1u);
}

}  // namespace
}  // namespace Game::Hud::Testing
