/*
 * Drives one HUDUserInfo on a card assembled by hand and checks its energy text, bar, refill
 * buttons, arrow, warning and grade. The fixture's constructor creates the elements, assigns them
 * to the component and injects the card last; the tests then change the fakes and publish messages
 * about them. Texts and visibility are read right after a message, while the bars and colours move
 * by tweens and need Seconds to step the engine first. Refill requests travel the other way, from
 * the component through the broker into a list of strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/UIObjects.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/hud/Display/HUDUserInfo.h"
#include "game/hud/api/testing/HudFakes.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Hud::Testing {
namespace {

using Game::Character::AbilityStartAttributeBlockedEventArgs;
using Game::Character::AttributeChangeEventArgs;
using Game::Character::RequestCharacterAttributeRefillEventArgs;
using Platform::Engine::Color;

// Only the three character messages are added here. The tower status, game state and setting
// messages that the tests also publish have to come from the program.
Game::UI::Testing::ProgramOptions UserInfoOptions() {
    Game::UI::Testing::ProgramOptions options;
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<AttributeChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<AbilityStartAttributeBlockedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<RequestCharacterAttributeRefillEventArgs>(builder, bus);
    };
    return options;
}

// A player card with every element, on a local character with energy 0..100 and a
// fatigue threshold of 25.
class HudUserInfoTest : public ::testing::Test {
protected:
    // The program is constructed before the other members, and their default initialisers run
    // before this body, so the fakes already exist when the body fills them.
    HudUserInfoTest() : program(UserInfoOptions()) {
        player->character = &program.scene->CreateGameObject("Me");
        energy = &player->attributes.Add("Energy", 0.0f, 100.0f, 57.0f);
        tower->stack.grade = Game::Tower::LumenspireGradeProgress{3, "3", {30, 45}, "1h 5m", "3<sup>rd</sup> Grade"};

        auto& card = Platform::Ui::UIObjects::Create("Card", *program.canvasRect);
        auto& bar = Platform::Ui::UIObjects::Create("Bar", card);
        background = bar.GetGameObject().AddComponent<Platform::Ui::Image>();
        auto& fill = Platform::Ui::UIObjects::Create("Fill", bar);
        // The fill carries its own image because the flash test reads a colour from FillImage as
        // well as from the background.
        fill.GetGameObject().AddComponent<Platform::Ui::Image>();
        auto* slider = bar.GetGameObject().AddComponent<Platform::Ui::Slider>();
        slider->SetFillRect(&fill);
        auto& refill = Platform::Ui::UIObjects::Create("Refill", card);
        refill.GetGameObject().AddComponent<Platform::Ui::Image>();
        refillButton = refill.GetGameObject().AddComponent<Platform::Ui::Button>();
        // Created without a button on purpose: the refill test expects to find one here, so the
        // component has to add it.
        mcqTrigger = &Platform::Ui::UIObjects::Create("McqTrigger", card).GetGameObject();
        arrow = &Platform::Ui::UIObjects::Create("Arrow", card).GetGameObject();
        arrowImage = arrow->AddComponent<Platform::Ui::Image>();
        gradeSlider =
            Platform::Ui::UIObjects::Create("Grade", card).GetGameObject().AddComponent<Platform::Ui::Slider>();

        // The references are assigned between adding the component and injecting it, so that it
        // finds its elements when injection starts it. A new element belongs above the scope too.
        info = card.GetGameObject().AddComponent<HUDUserInfo>();
        info->staminaSlider = slider;
        info->staminaText = Label(card, "EnergyText");
        info->staminaRefillButton = refillButton;
        info->triggerStaminaMcqButton = mcqTrigger;
        info->lowStaminaArrow = arrow;
        info->lowStaminaArrowImage = arrowImage;
        // Red differs from the arrow's default colour field, which the fixture leaves untouched
        // and the flash test compares against at rest.
        info->lowStaminaArrowFatiguedColor = Color::Red();
        info->lowStaminaArrowFatiguedPosition = {0.0f, 10.0f, 0.0f};
        info->gradeProgressSlider = gradeSlider;
        info->gradeProgressText = Label(card, "GradeProgress");
        info->gradeLabelText = Label(card, "GradeLabel");
        info->gradeNameText = Label(card, "GradeName");

        scope = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
            builder.RegisterInstance(config);
            builder.RegisterInstance(player).As<Game::Character::IRoamingPlayer>();
            builder.RegisterInstance(tower).As<Game::Tower::IPlayerTower>();
        });
        scope->InjectGameObject(card.GetGameObject());
        // Subscribes on the program's container, where the broker is registered, and not on the
        // scope. The returned subscription is stored because the handler has to stay connected for
        // the whole test.
        refills = program.container->Resolve<Platform::Bus::ISubscriber<RequestCharacterAttributeRefillEventArgs>>()
                      ->Subscribe([this](const RequestCharacterAttributeRefillEventArgs& request) {
                          requests.push_back(request.AttributeName() + "/" + request.TriggerInternalName());
                      });
    }
    // Needs no null check, as the constructor always creates the scope before a test can run.
    ~HudUserInfoTest() override { scope->Dispose(); }

    Platform::Ui::Label* Label(Platform::Ui::RectTransform& parent, const char* name) {
        return Platform::Ui::UIObjects::Create(name, parent).GetGameObject().AddComponent<Platform::Ui::Label>();
    }
    // Writes the value before publishing, because the card reads the attribute and not the zero
    // change amount in the message. The engine is not stepped, so the bar has not reached its new
    // value when this returns.
    void SetEnergy(float value) {
        energy->value = value;
        program.Publish(AttributeChangeEventArgs(player->character, energy, 0.0f,
                                                 Game::Character::CharacterAttributeModifyFlags::None));
    }
    // The owner decides whether the card reacts: the flash test shows that a refusal for another
    // object leaves the warning as it was.
    void RefuseAbility(Platform::Engine::GameObject* owner) {
        auto* ability = reinterpret_cast<Game::Character::CharacterAbility*>(owner);  // only compared to null
        program.Publish(AbilityStartAttributeBlockedEventArgs(owner, ability, "Energy"));
    }
    // Adding 0.5 rounds to the nearest step count, so a quotient that lands just under a whole
    // number does not lose a step: 0.15 seconds gives 15 steps of 0.01.
    void Seconds(double seconds) { program.engine.Steps(static_cast<int>(seconds / 0.01 + 0.5), 0.01); }
    std::string EnergyText() const { return info->staminaText.Get()->GetText(); }

    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::Character::StaminaNotificationConfig> config =
        std::make_shared<Game::Character::StaminaNotificationConfig>();
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> player =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<FakeTower> tower = std::make_shared<FakeTower>();
    // Points into the player's attributes, so a test can change the value or the range without
    // going through the player.
    Game::Character::Testing::FakeAttribute* energy = nullptr;
    Platform::Ui::Image* background = nullptr;
    Platform::Ui::Button* refillButton = nullptr;
    Platform::Engine::GameObject* mcqTrigger = nullptr;
    Platform::Engine::GameObject* arrow = nullptr;
    Platform::Ui::Image* arrowImage = nullptr;
    Platform::Ui::Slider* gradeSlider = nullptr;
    HUDUserInfo* info = nullptr;
    std::shared_ptr<Platform::Di::Container> scope;
    std::vector<std::string> requests;
    // Declared last and so destroyed first, before the requests list its handler writes to.
    Platform::Bus::Subscription refills;
};

// The percent rounds half to even; the refill button shows while there is energy to
// refill; the arrow shows under the threshold while the warning starts at it.
TEST_F(HudUserInfoTest, EnergyTextsButtonArrowAndWarningFollowTheValue) {
    struct Case {
        float value;
        const char* text;
        bool button, arrow, warning;
    };
    // Both 12.5 and 37.5 are exact halves and go to the even neighbours 12 and 38. At 99.5 the
    // text already says 100% but the button stays, since the value itself is below the maximum. At
    // 25 the warning runs without the arrow.
    const std::vector<Case> cases = {
        {57.0f, "Energy 57%", true, false, false},  {12.5f, "Energy 12%", true, true, true},
        {37.5f, "Energy 38%", true, false, false},  {25.0f, "Energy 25%", true, false, true},
        {99.5f, "Energy 100%", true, false, false}, {100.0f, "Energy 100%", false, false, false},
        {0.0f, "Energy 0%", true, true, true},
    };
    // The cases share one card and their order matters: going from 12.5 to 37.5 also checks that a
    // running warning stops and the arrow disappears again.
    for (const Case& c : cases) {
        SetEnergy(c.value);
        EXPECT_EQ(EnergyText(), c.text) << c.value;
        EXPECT_EQ(refillButton->GetGameObject().IsActiveSelf(), c.button) << c.value;
        EXPECT_EQ(arrow->IsActiveSelf(), c.arrow) << c.value;
        EXPECT_EQ(info->IsWarningRunning(), c.warning) << c.value;
        if (c.warning) {
            // A count of -1 marks the endless warning, as opposed to the four loops of an error
            // flash.
            EXPECT_EQ(info->WarningLoops(), -1) << c.value;
        }
    }
    // Only the last case, zero energy, has its bar checked, after enough time for the tween to
    // settle.
    Seconds(0.5);
    EXPECT_NEAR(info->staminaSlider.Get()->GetValue(), 0.0f, 1e-4f);
}

TEST_F(HudUserInfoTest, TheBarTweensToTheNormalisedValueOfAnOffsetRange) {
    // With a range of 50 to 100, a value of 75 gives (75 - 50) / (100 - 50) = 0.5. Dividing by the
    // maximum alone would show 75%.
    energy->min = 50.0f;
    SetEnergy(75.0f);
    EXPECT_EQ(EnergyText(), "Energy 50%");
    // Catches the bar on its way: strictly between 0 and 0.5 now, and at 0.5 once 0.45 seconds
    // have passed in total.
    Seconds(0.15);
    const float midway = info->staminaSlider.Get()->GetValue();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.5f);
    Seconds(0.3);
    EXPECT_NEAR(info->staminaSlider.Get()->GetValue(), 0.5f, 1e-4f);
}

// A refused ability flashes four loops of a third of a second each way; afterwards the
// fatigue check decides again.
TEST_F(HudUserInfoTest, TheErrorFlashReplacesTheEndlessWarningAndHandsBackToTheFatigueCheck) {
    // 20 lies below the threshold of 25, so the endless warning is already running when the
    // refusals arrive.
    SetEnergy(20.0f);
    ASSERT_EQ(info->WarningLoops(), -1);

    RefuseAbility(&program.scene->CreateGameObject("Other"));
    EXPECT_EQ(info->WarningLoops(), -1);

    RefuseAbility(player->character);
    EXPECT_EQ(info->WarningLoops(), 4);
    Seconds(2.5);  // two tweens of 1/3 s, four loops: 8/3 s
    EXPECT_EQ(info->WarningLoops(), 4);
    EXPECT_TRUE(info->IsWarningRunning());
    // This makes 2.8 seconds, past the flash's end at about 2.67. Energy is still 20, so the
    // endless warning takes over again.
    Seconds(0.3);
    EXPECT_TRUE(info->IsWarningRunning());
    EXPECT_EQ(info->WarningLoops(), -1);

    // Energy above the threshold by the end of a flash: the warning stops and the colours
    // come back to rest.
    RefuseAbility(player->character);
    // Changed without a message, so only the check at the end of the flash can notice the new
    // value.
    energy->value = 80.0f;
    Seconds(2.8);
    EXPECT_FALSE(info->IsWarningRunning());
    // The colours return by a tween as well, so they are compared only after it had time to
    // finish.
    Seconds(0.5);
    EXPECT_EQ(background->GetColor(), config->DefaultColorBackground);
    EXPECT_EQ(info->FillImage()->GetColor(), Color::White());
    EXPECT_EQ(arrowImage->GetColor(), info->lowStaminaArrowDefaultColor);
}

TEST_F(HudUserInfoTest, WithoutEnergyTheCardStaysAsItIsAndTheFlashDoesNothing) {
    // A value of 10 would otherwise give a text and start the warning, so the empty label shows
    // that the message was ignored.
    player->hasAttributes = false;
    SetEnergy(10.0f);
    RefuseAbility(player->character);
    EXPECT_EQ(EnergyText(), "");
    EXPECT_FALSE(info->IsWarningRunning());
}

TEST_F(HudUserInfoTest, BothEnergyButtonsAskForARefill) {
    ASSERT_NE(mcqTrigger->GetComponent<Platform::Ui::Button>(), nullptr);
    // Both buttons send the same attribute and trigger name, so a receiver cannot tell from the
    // request which one was pressed.
    mcqTrigger->GetComponent<Platform::Ui::Button>()->GetOnClick().Invoke();
    refillButton->GetOnClick().Invoke();
    EXPECT_EQ(requests, (std::vector<std::string>{"Energy/StaminaBar", "Energy/StaminaBar"}));
}

TEST_F(HudUserInfoTest, TheGradeShowsItsXpAndWhatIsLeft) {
    tower->SetState(Game::Tower::TowerState::Ready);
    program.Publish(Game::Tower::TowerStatusChangedEventArgs(tower.get(), {}, false));
    EXPECT_EQ(info->gradeProgressText.Get()->GetText(), "30 / 45 XP");
    EXPECT_EQ(info->gradeNameText.Get()->GetText(), "3<sup>rd</sup> Grade");
    EXPECT_EQ(info->gradeLabelText.Get()->GetText(), "1h 5m to complete");
    // 30 of 45 XP puts the slider at two thirds once its tween is over.
    Seconds(0.5);
    EXPECT_NEAR(gradeSlider->GetValue(), 2.0f / 3.0f, 1e-4f);

    // With no remaining time left, the label changes from the time to complete to the finished
    // text.
    tower->stack.grade->RemainingTime.clear();
    program.Publish(Game::Tower::TowerStatusChangedEventArgs(tower.get(), {}, false));
    EXPECT_EQ(info->gradeLabelText.Get()->GetText(), "Grade completed");

    // Another tower, or the own one not ready, leaves the grade alone.
    tower->stack.grade->XpDetails = {44, 45};
    // The own tower now holds 44 of 45 XP, so a repaint from it on either of the next two events
    // would show as "44 / 45 XP".
    FakeTower other;
    program.Publish(Game::Tower::TowerStatusChangedEventArgs(&other, {}, false));
    tower->state = Game::Tower::TowerState::Repainting;
    program.Publish(Game::Tower::TowerStatusChangedEventArgs(tower.get(), {}, false));
    EXPECT_EQ(info->gradeProgressText.Get()->GetText(), "30 / 45 XP");
}

TEST_F(HudUserInfoTest, ARepaintHappensOnlyWhileTheGameIsReady) {
    state->State = Game::Startup::GameState::Authentication;
    program.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    EXPECT_EQ(EnergyText(), "");
    // The state is changed without announcing it, so the repaint that follows can come only from
    // the setting message.
    state->State = Game::Startup::GameState::GameReady;
    // The setting has nothing to do with energy, yet its message is enough to repaint the card.
    // Run completes the asynchronous publish before the text is read.
    program.Run(program.container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameSettingChangedEventArgs>>()
                    ->PublishAsync(Game::Startup::GameSettingChangedEventArgs(Game::Startup::GameSetting::SfxVolume)));
    EXPECT_EQ(EnergyText(), "Energy 57%");
}

}  // namespace
}  // namespace Game::Hud::Testing
