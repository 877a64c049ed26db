#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/RichText.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/Utf8.h"
#include "game/hud/Tower/TowerInputUI.h"
#include "game/hud/Tower/TowerRefreshUI.h"
#include "game/hud/api/testing/HudFakes.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/startup/api/testing/RecordingUrlService.h"
#include "game/tower/api/ITowerInputController.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/tower/api/testing/FakeTowerInputController.h"
#include "game/ui/api/testing/FakeLoadingPopup.h"
#include "game/ui/api/testing/PresentationProgram.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Hud::Testing {
namespace {

using Game::Tower::TowerRefreshSource;
using Game::Tower::TowerRefreshState;
using Game::Tower::TowerRefreshStateChangedEventArgs;

using RecordingTowerInput = Game::Tower::Testing::FakeTowerInputController;

class TowerInputUITest : public ::testing::Test {
protected:
    TowerInputUITest() {
        auto& panel = Platform::Ui::UIObjects::Create("Arrows", *program.canvasRect);
        // The order fixes the indices used by Down and Up: 0 is right, 1 left, 2 up and 3 down.
        for (const char* name : {"Right", "Left", "Up", "Down"}) {
            buttons.push_back(
                Platform::Ui::UIObjects::Create(name, panel).GetGameObject().AddComponent<Platform::Ui::Button>());
        }
        arrows = panel.GetGameObject().AddComponent<TowerInputUI>();
        arrows->positiveHorizontalButton = buttons[0];
        arrows->negativeHorizontalButton = buttons[1];
        arrows->positiveVerticalButton = buttons[2];
        arrows->negativeVerticalButton = buttons[3];
        // Called after the four buttons are assigned, so the component has them when it is given
        // its controller.
        arrows->Construct(controller);
    }
    // Sends the press straight to the button's EventTrigger, with no hit testing in between. The
    // fixture adds no trigger itself, so one has to be on the button by the time this runs.
    void Down(int button) {
        Platform::Ui::PointerEventData data(program.eventSystem);
        buttons[static_cast<std::size_t>(button)]
            ->GetGameObject()
            .GetComponent<Platform::Ui::EventTrigger>()
            ->OnPointerDown(data);
    }
    void Up(int button) {
        Platform::Ui::PointerEventData data(program.eventSystem);
        buttons[static_cast<std::size_t>(button)]
            ->GetGameObject()
            .GetComponent<Platform::Ui::EventTrigger>()
            ->OnPointerUp(data);
    }

    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<RecordingTowerInput> controller = std::make_shared<RecordingTowerInput>();
    std::vector<Platform::Ui::Button*> buttons;
    TowerInputUI* arrows = nullptr;
};

TEST_F(TowerInputUITest, EachArrowSetsItsAxisWhileHeldAndZeroWhenReleased) {
    for (int button = 0; button < 4; ++button) {
        Down(button);
        Up(button);
    }
    // Each entry is the axis letter followed by its value, so pressing and releasing left reads
    // H-1, H0. A release resets only the axis of its own button, unlike the focus loss and
    // disabling tested below.
    EXPECT_EQ(controller->inputs, (std::vector<std::string>{"H1", "H0", "H-1", "H0", "V1", "V0", "V-1", "V0"}));
}

// The pointer-up never comes when the arrows are hidden or the window loses focus
// mid-press; the tower must not keep turning.
TEST_F(TowerInputUITest, AHeldArrowIsReleasedOnFocusLossAndOnDisable) {
    Down(1);
    Platform::Engine::Application::RaiseFocusChanged(false);
    // Losing focus zeroes both axes, horizontal first, although only the left arrow was held.
    EXPECT_EQ(controller->inputs, (std::vector<std::string>{"H-1", "H0", "V0"}));

    // The earlier entries are dropped so that the next list holds only what the second press and
    // the disabling cause.
    controller->inputs.clear();
    Down(2);
    arrows->GetGameObject().SetActive(false);
    EXPECT_EQ(controller->inputs, (std::vector<std::string>{"V1", "H0", "V0"}));

    // Disabled arrows no longer listen for focus.
    controller->inputs.clear();
    // The event is raised on Application and not on this object, so a subscription that was still
    // in place would add H0 and V0 again.
    Platform::Engine::Application::RaiseFocusChanged(false);
    EXPECT_TRUE(controller->inputs.empty());
}

Game::UI::Testing::ProgramOptions RefreshOptions() {
    Game::UI::Testing::ProgramOptions options;
    // The refresh message needs its broker in the program, since Refresh publishes there and not
    // in the fixture's scope.
    options.Register = [](Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& bus) {
        Platform::Bus::RegisterMessageBroker<TowerRefreshStateChangedEventArgs>(builder, bus);
    };
    return options;
}

class TowerRefreshUITest : public ::testing::Test {
protected:
    TowerRefreshUITest() : program(RefreshOptions()) {
        texts->RefreshingTowerLoadingPopupMessage.defaultValue = "Refreshing your tower...";
        // The {0} is where the student's preferred name goes, so with the name set below the
        // notice reads "Refreshing Ada's tower".
        texts->RefreshingTowerNotificationMessage.defaultValue = "Refreshing {0}'s tower";
        state->Student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        state->Student->PreferredName = "Ada";
        auto& host = program.scene->CreateGameObject("Refresh");
        refresh = host.AddComponent<TowerRefreshUI>();
        scope = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            builder.RegisterInstance(popup).As<Game::UI::ILoadingPopup>();
            builder.RegisterInstance(texts);
            builder.RegisterInstance(state).As<Game::Startup::IStateContainer>();
            builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
            builder.RegisterInstance(urls).As<Game::Startup::IApplicationUrlService>();
        });
        scope->InjectGameObject(host);
    }
    ~TowerRefreshUITest() override { scope->Dispose(); }
    void Refresh(TowerRefreshState refreshState, TowerRefreshSource source) {
        program.Publish(TowerRefreshStateChangedEventArgs(refreshState, source));
    }

    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<Game::UI::Testing::FakeLoadingPopup> popup =
        std::make_shared<Game::UI::Testing::FakeLoadingPopup>();
    std::shared_ptr<Game::UI::LocalizationDatabase> texts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> state =
        std::make_shared<Game::Startup::Testing::FakeStateContainer>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Game::Startup::Testing::RecordingUrlService> urls =
        std::make_shared<Game::Startup::Testing::RecordingUrlService>();
    TowerRefreshUI* refresh = nullptr;
    std::shared_ptr<Platform::Di::Container> scope;
};

TEST_F(TowerRefreshUITest, ARefreshAfterALinkShowsTheLoadingPopupUntilItLeavesInProgress) {
    // Testing mode would allow a notice, so the empty queue below shows that the popup takes its
    // place and not merely that notices are off.
    notifications->NotifyTowerStateChanges = true;
    urls->ClickedBeforeRefocus = true;
    Refresh(TowerRefreshState::InProgress, TowerRefreshSource::ApplicationReFocus);
    EXPECT_EQ(popup->Shown, (std::vector<std::string>{"Refreshing your tower..."}));
    EXPECT_EQ(popup->Cancellable, (std::vector<bool>{false}));
    EXPECT_TRUE(notifications->QueuedMessages.empty());

    Refresh(TowerRefreshState::Done, TowerRefreshSource::ApplicationReFocus);
    EXPECT_EQ(popup->Dismissed, (std::vector<std::string>{"operation-1"}));
    // With the id forgotten, a later end has nothing left to dismiss, which the next message
    // confirms.
    EXPECT_TRUE(refresh->LoadingOperationId().empty());

    // A second end dismisses nothing more.
    Refresh(TowerRefreshState::None, TowerRefreshSource::None);
    EXPECT_EQ(popup->Dismissed.size(), 1u);
}

// Without a link opened before, every source in progress gives the notice, in testing
// mode only; other states and sources give nothing.
TEST_F(TowerRefreshUITest, TheNoticeFollowsTheSourceAndTestingMode) {
    struct Case {
        TowerRefreshState state;
        TowerRefreshSource source;
        bool testing;
        bool notice;
    };
    // The two AutoPeriodic rows differ only in testing mode, and the last two rows have it on but
    // fail on the source or on the state. The in-progress rows follow one another with no end in
    // between, so a notice must not depend on the previous refresh having finished.
    const std::vector<Case> cases = {
        {TowerRefreshState::InProgress, TowerRefreshSource::ApplicationReFocus, true, true},
        {TowerRefreshState::InProgress, TowerRefreshSource::ManuallyRequested, true, true},
        {TowerRefreshState::InProgress, TowerRefreshSource::AutoPeriodic, true, true},
        {TowerRefreshState::InProgress, TowerRefreshSource::AutoPeriodic, false, false},
        {TowerRefreshState::InProgress, TowerRefreshSource::None, true, false},
        {TowerRefreshState::Done, TowerRefreshSource::ManuallyRequested, true, false},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so the size counts the notices of that row alone.
        notifications->QueuedMessages.clear();
        notifications->NotifyTowerStateChanges = c.testing;
        Refresh(c.state, c.source);
        // Has to stop the test on a mismatch, because front() on an empty vector is undefined.
        ASSERT_EQ(notifications->QueuedMessages.size(), c.notice ? 1u : 0u) << static_cast<int>(c.source);
        if (c.notice) {
            const auto& message = notifications->QueuedMessages.front();
            EXPECT_EQ(message.Text, "Refreshing Ada's tower");
            EXPECT_EQ(message.Type, Game::UI::NotificationType::Info);
            EXPECT_EQ(message.Flags, Game::UI::NotificationFlags::All);
            EXPECT_EQ(message.Lifetime, 5.0f);
        }
    }
    // The link flag is left unset throughout this test, so even the ApplicationReFocus row must
    // lead to a notice and not to the popup.
    EXPECT_TRUE(popup->Shown.empty());
}

// The notice's label reads rich text and the name is the student's own typing: a name
// with tags in it shows as typed, styling and hiding nothing.
TEST_F(TowerRefreshUITest, TheStudentsNameShowsAsTypedInTheNotice) {
    // Mixes complete tags, a bare ampersand, a closing noparse with no opening one and a size tag
    // that is left open. If the notice wrapped the name in noparse without more care, the closing
    // tag would end the wrap and the size tag would hide the x.
    const std::string name = "<color=#00000000>Ada</color> <b>&</b> </noparse><size=0>x";
    state->Student->PreferredName = name;
    notifications->NotifyTowerStateChanges = true;
    Refresh(TowerRefreshState::InProgress, TowerRefreshSource::AutoPeriodic);
    ASSERT_EQ(notifications->QueuedMessages.size(), 1u);
    // The message is run through the rich text parser and not compared with an escaped string, so
    // the test fixes what the reader sees and leaves the way of escaping open. The parser takes
    // decoded text, hence the UTF-8 conversion here and back again below.
    const Platform::Ui::RichText::Parsed shown =
        Platform::Ui::RichText::Parse(Platform::Ui::Utf8::Decode(notifications->QueuedMessages.front().Text));
    EXPECT_EQ(Platform::Ui::Utf8::Encode(shown.plain), "Refreshing " + name + "'s tower");
    // The plain text says which characters remain but not how they are styled; the empty span list
    // covers that.
    EXPECT_TRUE(shown.spans.empty()) << "no part of the notice is styled by the name";
}

}  // namespace
}  // namespace Game::Hud::Testing
