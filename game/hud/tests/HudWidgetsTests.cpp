#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/UIObjects.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/testing/FakeRoamingPlayer.h"
#include "game/hud/Display/AdminOrGuideHUD.h"
#include "game/hud/Display/FPSCounter.h"
#include "game/hud/Display/GameViewModeUI.h"
#include "game/hud/Display/LuckDisplay.h"
#include "game/tower/api/ITowerSearchService.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Hud::Testing {
namespace {

using Game::Startup::GameViewMode;

// The flag is read on each call, so a test can flip it between two messages without registering
// anything again.
class SearchAvailability : public Game::Tower::ITowerSearchService {
public:
    bool available = false;
    bool IsSearchAvailable() const override { return available; }
};

Game::UI::Testing::ProgramOptions WidgetOptions() {
    Game::UI::Testing::ProgramOptions options;
    // These brokers go in through the program's options and not through the fixture's scope,
    // because the tests publish on the program while the widgets are injected from a scope created
    // out of its container.
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerSearchEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Character::AttributeChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
    };
    return options;
}

// The small HUD widgets on the real settings hub.
class HudWidgetsTest : public ::testing::Test {
protected:
    // The default member initializers have already run when this body starts, so texts, search and
    // player exist before the scope registers them.
    HudWidgetsTest() : program(WidgetOptions()) {
        texts->SingleTowerSearchResultCountLabel.defaultValue = "{0} tower found";
        texts->ZeroOrMultipleTowerSearchResultCountLabel.defaultValue = "{0} towers found";
        // The character needs the program's scene, so it is assigned here and not where the player
        // is declared. The luck test sends the same pointer in its message.
        player->character = &program.scene->CreateGameObject("Me");
        scope = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(texts);
            builder.RegisterInstance(search).As<Game::Tower::ITowerSearchService>();
            builder.RegisterInstance(player).As<Game::Character::IRoamingPlayer>();
        });
    }
    // Disposing here, in the destructor body, ends the scope before the destruction of the members
    // begins, while the program is still whole.
    ~HudWidgetsTest() override { scope->Dispose(); }

    Platform::Engine::GameObject& Object(const char* name) {
        return Platform::Ui::UIObjects::Create(name, *program.canvasRect).GetGameObject();
    }
    // May be sent more than once in a test; the search test sends it again to have the
    // availability looked at anew.
    void Ready() { program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student")); }

    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<Game::UI::LocalizationDatabase> texts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<SearchAvailability> search = std::make_shared<SearchAvailability>();
    std::shared_ptr<Game::Character::Testing::FakeRoamingPlayer> player =
        std::make_shared<Game::Character::Testing::FakeRoamingPlayer>();
    std::shared_ptr<Platform::Di::Container> scope;
};

TEST_F(HudWidgetsTest, TheViewSwitchFollowsTheSettingAndAsksForTheModeItIsTurnedTo) {
    auto& host = Object("ViewSwitch");
    auto* toggle = host.AddComponent<Game::UI::SwitchToggle>();
    auto* view = host.AddComponent<GameViewModeUI>();
    view->viewSwitchToggle = toggle;
    scope->InjectGameObject(host);
    // Compared with the current setting and not with a fixed value, so the check does not depend
    // on the starting mode.
    EXPECT_EQ(toggle->isOn(), program.Settings().GameViewMode() == GameViewMode::Roaming);

    // Picks the mode that is not current, so the change below is a real one. Starting from
    // Roaming, other is Tower and the toggle has to go off.
    const GameViewMode other =
        program.Settings().GameViewMode() == GameViewMode::Roaming ? GameViewMode::Tower : GameViewMode::Roaming;
    auto change = program.Settings().SetGameViewModeAsync(other);
    // The setting changes asynchronously: the frames must run until the task completes, and
    // GetResult is read only after that.
    program.engine.StepUntil([&change] { return change.IsCompleted(); }, 10);
    ASSERT_TRUE(change.GetResult());
    EXPECT_EQ(toggle->isOn(), other == GameViewMode::Roaming);

    // Now the other direction, from the toggle to the setting. The test holds no task to wait on
    // here, so it steps a few frames before it looks.
    toggle->isOn(!toggle->isOn());
    program.engine.Steps(3);
    EXPECT_NE(program.Settings().GameViewMode(), other);
    EXPECT_EQ(toggle->isOn(), program.Settings().GameViewMode() == GameViewMode::Roaming);
}

TEST_F(HudWidgetsTest, TheSearchBoxSetsTheSearchAtTheEndOfEditingAndCountsTheHits) {
    auto& host = Object("Search");
    auto& controls = Object("Controls");
    auto* field = Object("Field").AddComponent<Platform::Ui::InputField>();
    auto* clear = Object("Clear").AddComponent<Platform::Ui::Button>();
    auto* label = Object("Count").AddComponent<Platform::Ui::Label>();
    auto* box = host.AddComponent<AdminOrGuideHUD>();
    box->controls = {&controls};
    box->stackSearchField = field;
    box->clearStackSearchButton = clear;
    box->towerSearchResultCountLabel = label;
    scope->InjectGameObject(host);

    // The same message is sent with the search unavailable and then available, so the flag alone
    // accounts for the controls appearing.
    Ready();
    EXPECT_FALSE(controls.IsActiveSelf());
    search->available = true;
    Ready();
    EXPECT_TRUE(controls.IsActiveSelf());

    // Changing the text must not touch the setting, even after two frames. Only the end-edit
    // event, invoked by hand below with the field's text, carries it over.
    field->SetText("grade 3");
    program.engine.Steps(2);
    EXPECT_EQ(program.Settings().StackSearchText(), "");
    field->GetOnEndEdit().Invoke(field->GetText());
    program.engine.Steps(2);
    EXPECT_EQ(program.Settings().StackSearchText(), "grade 3");

    struct Case {
        int hits;
        const char* text;
    };
    // One hit takes the singular text; zero shares the plural one with four, so 0 gives "0 towers
    // found".
    for (const Case& c : std::vector<Case>{{1, "1 tower found"}, {0, "0 towers found"}, {4, "4 towers found"}}) {
        program.Publish(Game::Tower::TowerSearchEventArgs(nullptr, c.hits));
        EXPECT_EQ(label->GetText(), c.text) << c.hits;
    }

    clear->GetOnClick().Invoke();
    program.engine.Steps(2);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(program.Settings().StackSearchText(), "");
    // The search is empty by now, so even a message with 4 hits has to leave the label blank.
    program.Publish(Game::Tower::TowerSearchEventArgs(nullptr, 4));
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(HudWidgetsTest, TheFrameCounterReadsSixtyAfterASecondOfSixtyFramesAndShowsWhenForced) {
    auto& host = Object("Fps");
    auto& view = Object("FpsView");
    auto* label = Object("FpsLabel").AddComponent<Platform::Ui::Label>();
    auto* counter = host.AddComponent<FPSCounter>();
    counter->view = &view;
    counter->fpsLabel = label;
    scope->InjectGameObject(host);
    program.engine.Step(1.0 / 60.0);
    EXPECT_FALSE(view.IsActiveSelf());

    // Sixty frames of 1/60 s make one second, hence 60 FPS. The label is read before the display
    // is forced on, so the counting does not depend on that setting.
    program.engine.Steps(60, 1.0 / 60.0);
    EXPECT_EQ(label->GetText(), "60 FPS");

    program.Run(program.Settings().SetForceShowFPSAsync(true));
    EXPECT_TRUE(view.IsActiveSelf());
    Ready();
    // Both alignments are compared with the counter's own fields, so choosing other values for
    // them does not break the test.
    EXPECT_EQ(label->GetAlignment(), counter->inGameTextAlignment);
    program.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    EXPECT_EQ(label->GetAlignment(), counter->preGameTextAlignment);
}

TEST_F(HudWidgetsTest, LuckIsSetAtOnceWhenReadyRoundedHalfToEvenAndAnimatesAfter) {
    // 2.5 is a tie that tells the rounding rules apart: half to even gives 2, half up would give
    // 3.
    auto& luck = player->attributes.Add("Luck", 0.0f, 100.0f, 2.5f);
    auto& host = Object("Luck");
    auto* display = host.AddComponent<LuckDisplay>();
    display->luckDisplay = std::make_shared<CurrencyDisplay>();
    display->luckDisplay->display = Object("LuckLabel").AddComponent<Platform::Ui::Label>();
    scope->InjectGameObject(host);

    Ready();
    EXPECT_EQ(display->luckDisplay->Shown(), 2);
    EXPECT_FALSE(display->luckDisplay->IsAnimating());

    // Writing the value tells the display nothing; the message after it does. 7.5 is again a tie
    // and goes to the even 8, and the 5.0 in the message is the step from 2.5.
    luck.value = 7.5f;
    program.Publish(Game::Character::AttributeChangeEventArgs(player->character, &luck, 5.0f,
                                                              Game::Character::CharacterAttributeModifyFlags::None));
    // The target is checked and not the shown number, because the animation is still under way.
    EXPECT_EQ(display->luckDisplay->Target(), 8);
    EXPECT_TRUE(display->luckDisplay->IsAnimating());
}

}  // namespace
}  // namespace Game::Hud::Testing
