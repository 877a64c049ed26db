/*
 * Raises toasts on the notification service, lets time pass with Seconds, and checks which toasts
 * stand, which messages wait, and how a toast looks, fades and closes. Step tables cover the two
 * modes, in which a new message replaces what is shown or joins it; single tests cover ids,
 * missing looks, containers, loading texts, the dismiss button and batch mode. Tests turn
 * newMessagesOverrideExisting off before raising toasts meant to stand side by side. Outside batch
 * mode the expected closing times rest on one sum: 0.3 s fade in, the lifetime, 0.3 s fade out.
 */
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/Image.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/hud/tests/NotificationFixture.h"
#include "game/loading/api/LoadingAestheticMessagesDisplayer.h"

namespace Game::Hud::Testing {
namespace {

using Texts = std::vector<std::string>;

// One step of a script: raise a toast (type, text, flags, lifetime) or let time pass;
// then the toasts on screen ("Type:text", lending order) and the messages waiting.
struct Step {
    // Empty marks a step that lets time pass; the run branches on this alone, so text, flags and
    // lifetime are then ignored.
    std::optional<NotificationType> type;
    std::string text;
    NotificationFlags flags = NotificationFlags::All;
    std::optional<float> lifetime;
    double wait = 0.0;
    Texts visible;
    std::size_t queued = 0;
};

struct ScriptCase {
    const char* what;
    bool overrideExisting;
    std::vector<Step> steps;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's sentence instead of its
// raw bytes, so it must stay in ScriptCase's namespace.
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.what; }

// Builds a step that sends a message. The lifetime stays empty, so the script itself does not set
// how long the toast lasts.
Step Raise(NotificationType type, std::string text, Texts visible, std::size_t queued = 0,
           NotificationFlags flags = NotificationFlags::All) {
    Step step;
    step.type = type;
    step.text = std::move(text);
    step.flags = flags;
    step.visible = std::move(visible);
    step.queued = queued;
    return step;
}
Step Wait(double seconds, Texts visible, std::size_t queued = 0) {
    Step step;
    step.wait = seconds;
    step.visible = std::move(visible);
    step.queued = queued;
    return step;
}

class NotificationScript : public NotificationTest, public ::testing::WithParamInterface<ScriptCase> {};

// Plays the steps against one service, so each step starts from the toasts left by the steps
// before it. The checks are EXPECT, so the script goes on after a mismatch.
TEST_P(NotificationScript, ShowsQueuesAndClosesAsTheTableSays) {
    const ScriptCase& c = GetParam();
    service->newMessagesOverrideExisting = c.overrideExisting;
    int index = 0;
    for (const Step& step : c.steps) {
        if (step.type) {
            Game::UI::NotificationMessage message;
            message.Type = *step.type;
            message.Text = step.text;
            message.Flags = step.flags;
            message.Lifetime = step.lifetime;
            service->Notify(message);
        } else {
            Seconds(step.wait);
        }
        // The type goes before the text so that a replacement by the same text under another type,
        // Info:x by Warning:x, shows up as a change.
        Texts visible;
        for (UINotificationItemTemplate* item : service->VisibleItems()) {
            visible.push_back(std::string(Game::UI::ToString(item->DataContext().Type)) + ":" +
                              item->DataContext().Text);
        }
        EXPECT_EQ(visible, step.visible) << "step " << index;
        EXPECT_EQ(service->QueuedCount(), step.queued) << "step " << index;
        ++index;
    }
}

constexpr NotificationType Info = NotificationType::Info;
constexpr NotificationType Warning = NotificationType::Warning;
constexpr NotificationType Success = NotificationType::Success;

// A toast with the default lifetime is gone 0.3 + 2 + 0.3 = 2.6 s after it was raised. In the
// second case the repeat comes at 2.0 s and the toast must still stand at 4.0 s, though the first
// message alone would have ended at 2.6 s. In the third case the flags lack AutoDismiss, so 10 s
// pass without effect and the next message removes the toast.
INSTANTIATE_TEST_SUITE_P(
    Override, NotificationScript,
    ::testing::Values(ScriptCase{"three in a row leave only the third",
                                 true,
                                 {Raise(Info, "a", {"Info:a"}), Raise(Info, "b", {"Info:b"}),
                                  Raise(Info, "c", {"Info:c"}),
                                  // 0.3 s in, 2 s on screen, 0.3 s out
                                  Wait(2.0, {"Info:c"}), Wait(1.0, {})}},
                      ScriptCase{"the same text and type prolongs the toast; another type replaces it",
                                 true,
                                 {Raise(Info, "x", {"Info:x"}), Wait(2.0, {"Info:x"}), Raise(Info, "x", {"Info:x"}),
                                  Wait(2.0, {"Info:x"}), Raise(Warning, "x", {"Warning:x"}), Wait(3.0, {})}},
                      ScriptCase{"a toast without auto-dismiss stays until the next message",
                                 true,
                                 {Raise(Success, "stay", {"Success:stay"}, 0, NotificationFlags::None),
                                  Wait(10.0, {"Success:stay"}), Raise(Info, "next", {"Info:next"})}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// Three auto-dismissing toasts fit at once. Raised at 0 s, a, b and c still stand at 2.0 s with d
// waiting; they close at about 2.6 s, so at 3.0 s d has come up, and by 6.0 s it is gone too. In
// the second case a repeat is compared with the newest message only: a after b gives a new toast,
// a after a gives none.
INSTANTIATE_TEST_SUITE_P(
    NoOverride, NotificationScript,
    ::testing::Values(ScriptCase{"a fourth auto-dismissing toast waits for a free slot; sticky ones take none",
                                 false,
                                 {Raise(Success, "sticky", {"Success:sticky"}, 0, NotificationFlags::ShowDismissButton),
                                  Raise(Info, "a", {"Success:sticky", "Info:a"}),
                                  Raise(Info, "b", {"Success:sticky", "Info:a", "Info:b"}),
                                  Raise(Info, "c", {"Success:sticky", "Info:a", "Info:b", "Info:c"}),
                                  Raise(Info, "d", {"Success:sticky", "Info:a", "Info:b", "Info:c"}, 1),
                                  Wait(2.0, {"Success:sticky", "Info:a", "Info:b", "Info:c"}, 1),
                                  Wait(1.0, {"Success:sticky", "Info:d"}), Wait(3.0, {"Success:sticky"}),
                                  Wait(60.0, {"Success:sticky"})}},
                      ScriptCase{"a repeat of an older message adds a toast",
                                 false,
                                 {Raise(Info, "a", {"Info:a"}), Raise(Info, "b", {"Info:a", "Info:b"}),
                                  Raise(Info, "a", {"Info:a", "Info:b", "Info:a"}),
                                  Raise(Info, "a", {"Info:a", "Info:b", "Info:a"})}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

// The second message only prolongs the first one's toast: the call returns a new id, while the
// single toast keeps the id of the first message.
TEST_F(NotificationTest, TheShortcutsReturnTheIdOfTheMessageAlsoWhenItOnlyProlongedOne) {
    const Base::Ids::Guid first = service->Info("same", NotificationFlags::All, std::nullopt);
    const Base::Ids::Guid second = service->Info("same", NotificationFlags::All, std::nullopt);
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_NE(first, second);
    ASSERT_EQ(service->VisibleItems().size(), 1u);
    EXPECT_EQ(service->VisibleItems()[0]->DataContext().Id, first);
}

TEST_F(NotificationTest, ATypeWithoutALookShowsTheNeutralOneAndStillClosesOnItsOwn) {
    Platform::Testing::ScopedRecordingLogHandler logs;
    // Error has no descriptor in the test configuration: with and without a lifetime.
    service->newMessagesOverrideExisting = false;
    EXPECT_NO_THROW(service->Error("no lifetime", NotificationFlags::All, std::nullopt));
    EXPECT_NO_THROW(service->Error("one second", NotificationFlags::All, 1.0f));
    ASSERT_EQ(Visible(), (Texts{"no lifetime", "one second"}));
    const NotificationTypeDescriptor neutral = NotificationTypeDescriptor::Neutral();
    for (UINotificationItemTemplate* item : service->VisibleItems()) {
        EXPECT_EQ(item->text.Get()->GetColor(), neutral.TextColor);
        EXPECT_EQ(item->background.Get()->GetColor(), neutral.BackgroundColor);
    }
    // The missing lifetime was filled in with 2 s, so this toast goes at 2.6 s, while the one
    // given 1 s goes at 1.6 s. The checks at 2.0 s and 3.0 s fall on either side of the later end.
    EXPECT_EQ(service->VisibleItems()[0]->DataContext().Lifetime, std::optional<float>(2.0f));
    Seconds(2.0);
    EXPECT_EQ(Visible(), Texts{"no lifetime"});
    Seconds(1.0);
    EXPECT_EQ(Visible(), Texts{});
    // An exception that was caught and logged would slip past EXPECT_NO_THROW, so the log is
    // checked too.
    EXPECT_EQ(logs.Count(Platform::Log::LogType::Exception), 0u);
}

TEST_F(NotificationTest, ToastsWhoseContainerIsHiddenStillCloseSoTheSlotsComeFree) {
    service->newMessagesOverrideExisting = false;
    // Up to the reactivation the toasts' parent is inactive: a, b and c must still give up their
    // slots by 3.0 s for d to show, and d must be gone by 6.0 s.
    PreGame().GetGameObject().SetActive(false);
    for (const char* text : {"a", "b", "c", "d"}) service->Info(text, NotificationFlags::AutoDismiss, std::nullopt);
    EXPECT_EQ(Visible(), (Texts{"a", "b", "c"}));
    Seconds(3.0);
    EXPECT_EQ(Visible(), Texts{"d"});
    Seconds(3.0);
    EXPECT_EQ(Visible(), Texts{});
    PreGame().GetGameObject().SetActive(true);
    // Three toasts at once with none waiting show that no slot was lost while the container was
    // hidden.
    for (const char* text : {"e", "f", "g"}) service->Info(text, NotificationFlags::AutoDismiss, std::nullopt);
    EXPECT_EQ(Visible(), (Texts{"e", "f", "g"}));
    EXPECT_EQ(service->QueuedCount(), 0u);
}

TEST_F(NotificationTest, ToastsGoToThePreGameContainerUntilGameReadyAndStayWhereTheyWere) {
    service->newMessagesOverrideExisting = false;
    service->Info("before", NotificationFlags::All, std::nullopt);
    // From here new toasts go to the in-game container; the one already shown is not moved.
    program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student"));
    service->Info("after", NotificationFlags::All, std::nullopt);
    const auto items = service->VisibleItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetTransform().GetParent(), &PreGame());
    EXPECT_EQ(items[1]->GetTransform().GetParent(), &InGame());
    // The newest on top: the first child of its container.
    EXPECT_EQ(items[1]->GetTransform().GetSiblingIndex(), 0);
}

// The student-data load shows its first loading text and ends before the text's two
// seconds are up: the toast stands over the ready game for the rest of its lifetime (it
// stays in the container it was put in) and then closes; the loader's later texts never
// come.
TEST_F(NotificationTest, ALoadingTextRaisedBeforeTheGameIsReadyClosesOverTheReadyGameAfterItsLifetime) {
    // The pointer is built on an empty owner and so owns nothing; the service must outlive the
    // displayer.
    Game::Loading::LoadingAestheticMessagesDisplayer displayer(
        std::shared_ptr<Game::UI::INotificationService>(std::shared_ptr<void>(), service));
    Platform::Async::Task<void> messages = displayer.StartAsync({"Loading learning standards...", "Loading more"}, {});
    ASSERT_EQ(Visible(), Texts{"Loading learning standards..."});
    // This reference is read again after the toast has closed, so it relies on a closed item being
    // deactivated rather than destroyed.
    UINotificationItemTemplate& item = *service->VisibleItems()[0];
    EXPECT_EQ(item.GetTransform().GetParent(), &PreGame());
    // Laid out in its column at its own height, so its plate shows behind the text.
    EXPECT_FLOAT_EQ(item.GetComponent<Platform::Ui::RectTransform>()->GetSize().y, 72.0f);

    // Times from the start: stopped at 0.8 s, toast still up at 1.8 s, loader finished by 2.4 s,
    // toast gone by 2.8 s.
    Seconds(0.8);
    displayer.Stop();
    program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student"));
    Seconds(1.0);
    EXPECT_EQ(Visible(), Texts{"Loading learning standards..."}) << "its two seconds are not up";
    Seconds(0.6);
    EXPECT_TRUE(messages.IsCompleted()) << "the stopped loader ends after its current wait";
    Seconds(0.4);
    EXPECT_EQ(Visible(), Texts{}) << "fade in, two seconds, fade out: gone at 2.6 s";
    EXPECT_FALSE(item.GetGameObject().IsActiveSelf());
    // Long enough for the second text to come up if Stop had not ended the loader.
    Seconds(5.0);
    EXPECT_EQ(Visible(), Texts{});
    EXPECT_EQ(service->QueuedCount(), 0u);
    EXPECT_TRUE(displayer.IsDone());
}

// With the shipped looks and their pictures, a loading text stands on the plate picture
// in the colour of its kind, and a toast of a kind without a picture on a plain plate.
TEST_F(NotificationTest, ALoadingTextStandsOnTheShippedPlatePictureInItsKindsColour) {
    auto shipped = Base::Serialization::ConfigAssetLoader::Load<UINotificationsConfig>(
        Platform::Testing::SourceRoot() / "content" / "config" / "UINotificationsConfig.json");
    ASSERT_TRUE(shipped) << shipped.Error();
    *config = shipped.Value();
    ASSERT_TRUE(config->LoadPictures(Platform::Testing::SourceRoot() / "content").empty());
    const NotificationTypeDescriptor info = config->GetLookOrNeutral(NotificationType::Info);
    // With a null picture the sprite comparison below would also pass on a bare plate.
    ASSERT_NE(info.Background, nullptr);

    Game::Loading::LoadingAestheticMessagesDisplayer displayer(
        std::shared_ptr<Game::UI::INotificationService>(std::shared_ptr<void>(), service));
    Platform::Async::Task<void> messages = displayer.StartAsync({"Loading learning standards..."}, {});
    ASSERT_EQ(Visible(), Texts{"Loading learning standards..."});
    const Platform::Ui::Image* plate = service->VisibleItems()[0]->background.Get();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetActiveSprite(), info.Background);
    EXPECT_EQ(plate->GetColor(), info.BackgroundColor);

    // The loading toast has been checked by now. With no descriptors left the Warning has to fall
    // back to the neutral look, and with overriding off it joins the loading toast as the second
    // item.
    config->looksDescriptors.clear();
    service->newMessagesOverrideExisting = false;
    service->Warning("No look", NotificationFlags::All, std::nullopt);
    ASSERT_EQ(service->VisibleItems().size(), 2u);
    EXPECT_EQ(service->VisibleItems()[1]->background.Get()->GetActiveSprite(), nullptr) << "the neutral look";
    Seconds(3.0);
    EXPECT_TRUE(messages.IsCompleted());
}

TEST_F(NotificationTest, PaintsTheTitleInBoldAboveTheTextAndTheLookOfItsType) {
    Game::UI::NotificationMessage message;
    message.Type = NotificationType::Warning;
    message.Title = "Heads up";
    message.Text = "Tower refreshed";
    message.Flags = NotificationFlags::AutoDismiss;
    service->Notify(message);
    // Sent while messages still replace each other: only this toast is left, and its text must
    // carry nothing of the titled message before it.
    service->Notify([] {
        Game::UI::NotificationMessage plain;
        plain.Type = NotificationType::Info;
        plain.Text = "Plain";
        return plain;
    }());
    service->newMessagesOverrideExisting = false;
    ASSERT_EQ(service->VisibleItems().size(), 1u);
    const UINotificationItemTemplate& plain = *service->VisibleItems()[0];
    EXPECT_EQ(Painted(plain), "Plain");
    // Constructed messages show their dismiss button; AutoDismiss alone does not.
    EXPECT_TRUE(plain.dismissButton.Get()->GetGameObject().IsActiveSelf());
    service->Notify(message);
    const UINotificationItemTemplate& titled = *service->VisibleItems()[1];
    EXPECT_EQ(Painted(titled), "<b>Heads up</b>\nTower refreshed");
    EXPECT_FALSE(titled.dismissButton.Get()->GetGameObject().IsActiveSelf());
    // Relies on the fixture's config listing the Warning look second.
    EXPECT_EQ(titled.text.Get()->GetColor(), config->looksDescriptors[1].TextColor);
}

TEST_F(NotificationTest, FadesInOverThreeTenthsAndTheDismissButtonFadesOutAndFreesTheToast) {
    service->Info("close me", NotificationFlags::ShowDismissButton, std::nullopt);
    UINotificationItemTemplate& item = *service->VisibleItems()[0];
    EXPECT_FLOAT_EQ(Alpha(item), 0.0f);
    Seconds(0.15);
    // Halfway through the 0.3 s fade; the wide bounds leave room for the fade's curve and the
    // frame steps.
    EXPECT_GT(Alpha(item), 0.1f);
    EXPECT_LT(Alpha(item), 0.9f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(item), 1.0f);
    // The flags lack AutoDismiss, so time alone must not close the toast.
    Seconds(10.0);
    ASSERT_EQ(Visible(), Texts{"close me"});
    item.dismissButton.Get()->GetOnClick().Invoke();
    Seconds(0.15);
    EXPECT_EQ(Visible(), Texts{"close me"});
    Seconds(0.3);
    EXPECT_EQ(Visible(), Texts{});
    EXPECT_FALSE(item.GetGameObject().IsActiveSelf());
}

// The same toasts on the server (a program in batch mode): each shows and goes at once,
// with no fade to run, and frees its slot as a player's does.
class ServerNotificationTest : public NotificationTest {
protected:
    ServerNotificationTest() : NotificationTest(BatchMode()) {}
    // Static because its result goes to the base constructor, before this object's own part
    // exists.
    static Game::UI::Testing::ProgramOptions BatchMode() {
        Game::UI::Testing::ProgramOptions options;
        options.BatchMode = true;
        return options;
    }
};

TEST_F(ServerNotificationTest, AToastShowsAndGoesAtOnce) {
    service->Info("close me", NotificationFlags::ShowDismissButton, std::nullopt);
    UINotificationItemTemplate& item = *service->VisibleItems()[0];
    // One frame has to be enough for full opacity, and one more after the click for the toast to
    // be gone.
    program.engine.Step(Frame);
    EXPECT_FLOAT_EQ(Alpha(item), 1.0f);
    item.dismissButton.Get()->GetOnClick().Invoke();
    program.engine.Step(Frame);
    EXPECT_EQ(Visible(), Texts{});
    EXPECT_FALSE(item.GetGameObject().IsActiveSelf());
}

TEST_F(NotificationTest, TowerStatesAreAnnouncedOnlyInTestingMode) {
    EXPECT_FALSE(service->ShouldNotifyTowerStateChanges());
    // The setting changes through an asynchronous task, which is run before the service is asked
    // again.
    program.Run(program.Settings().SetTestingModeAsync(true));
    EXPECT_TRUE(service->ShouldNotifyTowerStateChanges());
}

// Needs no fixture, since ToString works on the message alone. Only the type changes between the
// cases, so title and text stay constant in the expected line.
TEST(NotificationMessageText, NamesTheTypeInItsColour) {
    Game::UI::NotificationMessage message;
    message.Title = "T";
    message.Text = "x";
    const std::vector<std::pair<NotificationType, std::string>> cases{
        {NotificationType::Success, "<color=green>Success</color>"},
        {NotificationType::Error, "<color=red>Error</color>"},
        {NotificationType::Warning, "<color=yellow>Warning</color>"},
        {NotificationType::Info, "<color=white>Info</color>"}};
    for (const auto& [type, coloured] : cases) {
        message.Type = type;
        EXPECT_EQ(message.ToString(), "NotificationMessage: " + coloured + " - T - x");
    }
}

}  // namespace
}  // namespace Game::Hud::Testing
