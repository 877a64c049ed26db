/*
 * Drives the report form and the rewards dialog through their message channels and checks what
 * they show, send and announce. The fixture opens a child scope of the program's container with
 * the brokers and fakes, and both screens are injected from that scope, so messages published
 * through it reach them. A report message opens the form at once, while earned rewards wait in the
 * dialog queue until the test calls ShowNext. Answers and hiding take effect over engine frames,
 * which is why tests step the engine before they check the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/EventData.h"
#include "game/questions/Reports/McqReportPopup.h"
#include "game/questions/Reports/McqReportPopupContent.h"
#include "game/questions/Reports/McqReportReasonValidator.h"
#include "game/questions/Rewards/McqRewardDisplay.h"
#include "game/questions/Rewards/McqRewardsContent.h"
#include "game/questions/Rewards/McqRewardsPopup.h"
#include "game/questions/api/testing/FakeMcqDatabaseService.h"
#include "game/ui/api/testing/FakeDialogService.h"
#include "game/ui/api/testing/PopupFixture.h"
#include "game/ui/api/testing/RecordingNotifications.h"
#include "game/ui/api/testing/RecordingTooltip.h"

namespace Game::Questions::Testing {
namespace {

using Game::Economy::GameCurrencyType;
using Game::UI::UIDialogResult;
using FeedbackResponse = McqResponse<GeneratedContentFeedbackAPIResponse>;

// The report form and the rewards dialog as the UI scene builds them, injected from a
// scope with the question module's rows over fakes: two report reasons, the queue of
// dialogs driven by the test, the notices and the tooltip recorded.
class McqScreensTest : public Game::UI::Testing::PopupTest {
protected:
    McqScreensTest() {
        // Tests choose these reasons by index: 0 is the one with a two-line explanation, 1 is
        // "Something else". The line break in the first explanation is what makes the form show
        // two styled lines.
        config->ReportReasons = {{"The answer is wrong", "The answer marked right is wrong.\nNo answer is right.",
                                  FeedbackType::ReportIncorrect},
                                 {"Something else", "Tell us in the note.", FeedbackType::ReportOther}};
        localization->SubmitReportIssueMessage.defaultValue = "Thank you! Your report was sent.";
        localization->NormalDiamondsTooltip.defaultValue = "Diamonds: earn them by mastering levels.";
        // The placeholder is filled with the standard's name, or with its id when it has no name.
        texts->McqRewardsPopupDescription.defaultValue = "You mastered {0}!";
        // The registrations go into a scope of their own because the program's container already
        // exists when this body runs.
        questions = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            const Platform::Bus::MessageBusOptions bus;
            Platform::Bus::RegisterMessageBroker<McqReportEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<McqRewardsEarnedEventArgs>(builder, bus);
            builder.RegisterInstance(config);
            builder.RegisterInstance(texts);
            builder.RegisterInstance(localization);
            builder.RegisterInstance(database).As<IMcqDatabaseService>();
            builder.Register<McqReportReasonValidator>(Platform::Di::Lifetime::Transient);
            builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
            builder.RegisterInstance(tooltip).As<Game::UI::ITooltip>();
            builder.RegisterInstance(dialogs).As<Game::UI::IDialogService>();
        });
        subscriptions.Add(questions->Resolve<Platform::Bus::ISubscriber<McqReportEventArgs>>()->Subscribe(
            [this](const McqReportEventArgs& args) {
                // Starts and completions travel on one channel, so the cast keeps the completions.
                // A finished report on q-1 with the first reason is recorded as "q-1: The answer
                // is wrong".
                if (const auto* complete = dynamic_cast<const McqReportCompleteEventArgs*>(&args))
                    completed.push_back(complete->GeneratedContentId + ": " + complete->ReportReason.Title);
            }));
    }
    ~McqScreensTest() override {
        // The subscriptions go first, since they belong to a broker that lives in the scope
        // disposed next. Both are gone before the base class takes down the program and its parent
        // container.
        subscriptions.Dispose();
        questions->Dispose();
    }

    McqReportPopup& BuildForm() {
        McqReportPopup& form = McqReportPopupContent::BuildReportPopup(*program.canvasRect, animation);
        // Injected from the question scope and not from the program's container, because the
        // report channel and the fakes are registered here.
        questions->InjectGameObject(form.GetGameObject());
        return form;
    }
    McqRewardsPopup& BuildRewards() {
        McqRewardsPopup& popup = McqRewardsContent::BuildRewardsPopup(*program.canvasRect, animation);
        questions->InjectGameObject(popup.GetGameObject());
        return popup;
    }
    void Report(const std::string& questionId) {
        questions->Resolve<Platform::Bus::IPublisher<McqReportEventArgs>>()->Publish(
            McqReportStartEventArgs(questionId));
    }
    void Earn(const std::string& standardName, std::vector<McqReward> rewards) {
        auto question = std::make_shared<GeneratedContent>();
        question->StandardId = "id-" + standardName;
        // An empty name leaves StandardName unset instead of storing an empty string, which leads
        // the dialog to the id. Earn("") therefore has the id "id-" and reads "You mastered id-!".
        if (!standardName.empty()) question->StandardName = standardName;
        questions->Resolve<Platform::Bus::IPublisher<McqRewardsEarnedEventArgs>>()->Publish(
            McqRewardsEarnedEventArgs(question, std::move(rewards)));
    }
    // Invokes the click event directly, without the button's pointer handling. That lets a test
    // press a submit button that is not interactable and check that the form itself refuses to
    // send.
    static void Press(Platform::Ui::Button* button) { button->GetOnClick().Invoke(); }
    static bool Interactable(const McqReportPopup& form) { return form.submitButton.Get()->IsInteractable(); }
    // Each display on screen as "<amount> <icon's name>", in the order the row shows them.
    static std::vector<std::string> Shown(const McqRewardsPopup& popup) {
        // Walks the children of the row instead of the popup's own list, so that the result
        // reflects the order on screen. Displays kept for reuse remain in the row as inactive
        // children and have to be skipped.
        std::vector<std::string> shown;
        for (int i = 0; i < popup.rewardDisplayContainer.Get()->ChildCount(); ++i) {
            Platform::Engine::GameObject& child = popup.rewardDisplayContainer.Get()->GetChild(i)->GetGameObject();
            if (!child.IsActiveSelf()) continue;
            const auto* display = child.GetComponent<McqRewardDisplay>();
            shown.push_back(display->amountText.Get()->GetText() + " " + display->icon.Get()->GetSprite()->GetName());
        }
        return shown;
    }
    static std::string IconName(const McqRewardDisplay& display, GameCurrencyType currency) {
        // Takes the name from the display's own table, so expectations follow the icons the
        // content assigns and no sprite name is written into a test.
        for (const McqRewardDisplayIcon& entry : display.displayIcons)
            if (entry.currencyType == currency) return entry.icon->GetName();
        return "none";
    }

    std::shared_ptr<MCQConfig> config = std::make_shared<MCQConfig>();
    std::shared_ptr<MCQLocalizationDatabase> texts = std::make_shared<MCQLocalizationDatabase>();
    std::shared_ptr<Game::UI::LocalizationDatabase> localization = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<FakeMcqDatabaseService> database = std::make_shared<FakeMcqDatabaseService>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Game::UI::Testing::RecordingTooltip> tooltip =
        std::make_shared<Game::UI::Testing::RecordingTooltip>();
    std::shared_ptr<Game::UI::Testing::FakeDialogService> dialogs =
        std::make_shared<Game::UI::Testing::FakeDialogService>();
    // Child scope that the screens are injected from; the destructor disposes it explicitly.
    std::shared_ptr<Platform::Di::Container> questions;
    Platform::Bus::SubscriptionBag subscriptions;
    std::vector<std::string> completed;
};

// Follows one form through opening, choosing a reason and reopening. The form is built once and
// reused, so anything left over from q-1 would show up under q-2.
TEST_F(McqScreensTest, TheFormOpensClearedForItsQuestionAndAReasonShowsWhenToUseIt) {
    McqReportPopup& form = BuildForm();
    Game::UI::ExtendedDropdown& reasons = *form.reasonDropdown.Get();
    ASSERT_EQ(reasons.GetOptions().size(), 2u);
    EXPECT_EQ(reasons.GetOptions()[1].text, "Something else");
    EXPECT_FALSE(form.popup.Get()->IsVisible());

    Report("q-1");
    EXPECT_TRUE(form.popup.Get()->IsVisible());
    EXPECT_EQ(form.ReportedQuestionId(), "q-1");
    // -1 means that no reason is chosen; the valid choices are 0 and 1.
    EXPECT_EQ(reasons.GetValue(), -1);
    EXPECT_EQ(form.explanationText.Get()->GetText(), "");
    EXPECT_FALSE(Interactable(form));
    // The button is disabled at this point, yet the press still reaches the form's click listener,
    // so this checks the form's own guard as well as the look of the button.
    Press(form.submitButton.Get());
    EXPECT_TRUE(database->Feedback.Calls.empty()) << "nothing is sent without a reason";

    reasons.SetValue(0);
    EXPECT_EQ(form.explanationText.Get()->GetText(),
              "Use this reason when:\n<style=McqReportReasonExplanation>The answer marked right is wrong.</style>\n"
              "<style=McqReportReasonExplanation>No answer is right.</style>");
    EXPECT_TRUE(Interactable(form));
    // The two containers trade places: while a report is on its way, loading is shown and the
    // error container is hidden.
    EXPECT_TRUE(form.errorContainer.Get()->IsActiveSelf());
    EXPECT_FALSE(form.loadingContainer.Get()->IsActiveSelf());

    // Reopened for another question, the form forgets what was chosen and typed.
    form.reasonOther.Get()->SetText("a typo");
    Report("q-2");
    EXPECT_EQ(form.ReportedQuestionId(), "q-2");
    EXPECT_EQ(reasons.GetValue(), -1);
    EXPECT_EQ(form.reasonOther.Get()->GetText(), "");
    EXPECT_EQ(form.explanationText.Get()->GetText(), "");
    EXPECT_FALSE(Interactable(form));
    // A completed report is no reason to open it.
    form.popup.Get()->Toggle(false);
    questions->Resolve<Platform::Bus::IPublisher<McqReportEventArgs>>()->Publish(
        McqReportCompleteEventArgs("q-3", config->ReportReasons[0]));
    // The form is hidden beforehand so that a completion wrongly taken for a start would be seen
    // to open it again.
    EXPECT_FALSE(form.popup.Get()->IsVisible());
}

TEST_F(McqScreensTest, AnExplanationKeepsEveryLineAndEndsWithoutABreak) {
    // Explanation is the raw text and Shown the expected result. The text is cut at each line
    // break and each piece gets its own style tags, so there is always one piece more than there
    // are breaks: "A\n" gives A and an empty piece, and an empty text gives a single empty piece.
    // Breaks stand between the pieces and not after the last one.
    struct Case {
        std::string Explanation;
        std::string Shown;
    };
    const std::vector<Case> cases = {
        {"A", "Use this reason when:\n<style=S>A</style>"},
        {"A\nB", "Use this reason when:\n<style=S>A</style>\n<style=S>B</style>"},
        {"A\n\nB", "Use this reason when:\n<style=S>A</style>\n<style=S></style>\n<style=S>B</style>"},
        {"A\n", "Use this reason when:\n<style=S>A</style>\n<style=S></style>"},
        {"", "Use this reason when:\n<style=S></style>"},
    };
    // The style name is a parameter of the formatter, which lets the cases use a short "S" in
    // place of the longer name the form applies.
    for (const Case& c : cases) EXPECT_EQ(McqReportPopup::FormatExplanation(c.Explanation, "S"), c.Shown);
}

TEST_F(McqScreensTest, AReportIsSentWithItsNoteOrAnEmptyOneThenClosesAndThanks) {
    // One form serves both rounds, so the second round also shows that a form can send again after
    // a finished report. The recorded calls, completions and toasts are emptied per round to keep
    // the counts at one.
    McqReportPopup& form = BuildForm();
    for (const std::string note : {"", "b is right too"}) {
        SCOPED_TRACE("note \"" + note + "\"");
        database->Feedback.Calls.clear();
        completed.clear();
        notifications->Toasts.clear();
        // Holds the answer back until Complete is called, which leaves the form busy long enough
        // for the checks in between.
        database->Feedback.Hold = true;
        Report("q-1");
        form.reasonDropdown.Get()->SetValue(0);
        form.reasonOther.Get()->SetText(note);
        Press(form.submitButton.Get());

        ASSERT_EQ(database->Feedback.Calls.size(), 1u);
        const FakeMcqDatabaseService::FeedbackCall& sent = database->Feedback.Calls[0];
        EXPECT_EQ(sent.GeneratedContentId, "q-1");
        // The note is optional in the call. An untouched note field has to arrive as a present but
        // empty string, not as a missing value.
        EXPECT_EQ(sent.Notes, std::optional<std::string>(note)) << "an empty note is sent as \"\"";
        EXPECT_EQ(sent.Type, FeedbackType::ReportIncorrect);
        EXPECT_TRUE(form.IsBusy());
        EXPECT_FALSE(Interactable(form));
        EXPECT_TRUE(form.loadingContainer.Get()->IsActiveSelf());
        EXPECT_FALSE(form.errorContainer.Get()->IsActiveSelf());

        database->Feedback.Complete(
            FeedbackResponse::FromResult(std::make_shared<GeneratedContentFeedbackAPIResponse>()));
        // The answer has been given, but the form carries on with it over the next frames, so the
        // closing and the thanks are checked after these steps.
        program.engine.Steps(3);
        EXPECT_FALSE(form.IsBusy());
        EXPECT_FALSE(form.popup.Get()->IsVisible());
        EXPECT_EQ(completed, std::vector<std::string>{"q-1: The answer is wrong"});
        // Fatal, because the flags check below reads the first toast by index.
        ASSERT_EQ(notifications->Toasts.size(), 1u);
        EXPECT_EQ(notifications->Notices(), std::vector<std::string>{"Success: Thank you! Your report was sent."});
        EXPECT_EQ(notifications->Toasts[0].Flags, Game::UI::NotificationFlags::AutoDismiss);
    }
}

TEST_F(McqScreensTest, AFailedReportKeepsTheFormOpenWithItsErrorForAnotherTry) {
    McqReportPopup& form = BuildForm();
    // Answers every call with an error while it is set, so there is nothing to complete by hand
    // here.
    database->Feedback.Answer = [](const FakeMcqDatabaseService::FeedbackCall&) {
        return FeedbackResponse::FromError("The platform is down");
    };
    Report("q-1");
    form.reasonDropdown.Get()->SetValue(1);
    Press(form.submitButton.Get());
    program.engine.Steps(3);
    EXPECT_TRUE(form.popup.Get()->IsVisible());
    EXPECT_FALSE(form.IsBusy());
    // The error is reported twice, inside the form and as a notice, and no completion is published
    // for it.
    EXPECT_EQ(form.errorText.Get()->GetText(), "The platform is down");
    EXPECT_TRUE(form.errorContainer.Get()->IsActiveSelf());
    EXPECT_EQ(notifications->Notices(), std::vector<std::string>{"Error: The platform is down"});
    EXPECT_EQ(notifications->Toasts[0].Flags, Game::UI::NotificationFlags::AutoDismiss);
    EXPECT_TRUE(completed.empty());

    // Without a scripted answer the fake falls back to its own, which counts as a success here.
    database->Feedback.Answer = nullptr;
    ASSERT_TRUE(Interactable(form));
    // The second try is pressed without choosing a reason again. That the call carries
    // ReportOther, the type of reason 1, shows that the failure kept the selection.
    Press(form.submitButton.Get());
    program.engine.Steps(3);
    EXPECT_EQ(database->Feedback.Calls.size(), 2u);
    EXPECT_EQ(database->Feedback.Calls[1].Type, FeedbackType::ReportOther);
    EXPECT_EQ(completed, std::vector<std::string>{"q-1: Something else"});
    EXPECT_FALSE(form.popup.Get()->IsVisible());
}

// The form reopened for another question while a report is on its way: the late answer
// neither closes the new form nor reports the new question.
TEST_F(McqScreensTest, AReportOvertakenByAReopenedFormChangesNothing) {
    McqReportPopup& form = BuildForm();
    database->Feedback.Hold = true;
    Report("q-1");
    form.reasonDropdown.Get()->SetValue(0);
    Press(form.submitButton.Get());
    // Reopening ends the busy state at once, although the call for q-1 is still unanswered.
    Report("q-2");
    EXPECT_FALSE(form.IsBusy());
    // This answers the call for q-1 while the form already belongs to q-2. The frames that follow
    // give a late continuation the chance to run before the checks.
    database->Feedback.Complete(FeedbackResponse::FromResult(std::make_shared<GeneratedContentFeedbackAPIResponse>()));
    program.engine.Steps(3);
    EXPECT_TRUE(form.popup.Get()->IsVisible());
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(notifications->Toasts.empty());
}

TEST_F(McqScreensTest, CoinsAndDiamondsShowOneDisplayEachInOrderAndZeroAmountsNone) {
    McqRewardsPopup& popup = BuildRewards();
    Earn("Adding fractions", {{GameCurrencyType::Coin, 8}, {GameCurrencyType::Diamond, 8}});
    ASSERT_EQ(dialogs->WaitingCount(), 1u) << "the dialog waits for its turn in the queue";
    EXPECT_FALSE(popup.popup.Get()->IsVisible());
    // Gives the waiting dialog its turn; until then the reward is queued and the popup stays
    // hidden.
    auto first = dialogs->ShowNext();
    EXPECT_TRUE(popup.popup.Get()->IsVisible());
    EXPECT_EQ(popup.descriptionText.Get()->GetText(), "You mastered Adding fractions!");
    // Any display will do for looking up the icon names, because the table covers both currencies;
    // at(0) throws if nothing is shown.
    const McqRewardDisplay& shape = *popup.ActiveDisplays().at(0);
    const std::string coin = IconName(shape, GameCurrencyType::Coin);
    const std::string diamond = IconName(shape, GameCurrencyType::Diamond);
    EXPECT_EQ(Shown(popup), (std::vector<std::string>{"8 " + coin, "8 " + diamond}));
    for (const McqRewardDisplay* display : popup.ActiveDisplays())
        EXPECT_FALSE(display->lockedIcon.Get()->IsActiveSelf());
    popup.popup.Get()->Toggle(false);
    // The first showing has to finish before the next one takes its turn, and hiding the popup
    // needs frames to get there.
    program.engine.Steps(3);

    // The next standard has no name and pays coins only; a display is taken from the pool.
    Earn("", {{GameCurrencyType::Coin, 10}, {GameCurrencyType::Diamond, 0}});
    auto second = dialogs->ShowNext();
    EXPECT_EQ(popup.descriptionText.Get()->GetText(), "You mastered id-!");
    EXPECT_EQ(Shown(popup), std::vector<std::string>{"10 " + coin});
    // Two children remain although one display is shown: the first showing made two, the second
    // reuses one, and the other stays behind inactive. A count of three would mean that a new
    // display had been made.
    EXPECT_EQ(popup.rewardDisplayContainer.Get()->ChildCount(), 2);
    popup.popup.Get()->Toggle(false);
    program.engine.Steps(3);
}

// Queues two rewards so that one popup can go through both endings: the first showing is hidden
// normally, the second is cut off by disabling the component while it is visible.
TEST_F(McqScreensTest, AShowingEndsCloseWhenHiddenAndAbortWhenItsComponentIsDisabled) {
    McqRewardsPopup& popup = BuildRewards();
    Earn("Adding fractions", {{GameCurrencyType::Coin, 8}});
    Earn("Place value", {{GameCurrencyType::Coin, 10}});
    auto closed = dialogs->ShowNext();
    popup.popup.Get()->Toggle(false);
    program.engine.Steps(3);
    // Checked first and fatally, since a result can be read only from a showing that has ended.
    ASSERT_TRUE(closed.IsCompleted());
    EXPECT_EQ(closed.GetResult(), UIDialogResult::Close);
    // Pins the numeric value too, so that renumbering the enum is noticed even where code uses
    // just its names.
    EXPECT_EQ(static_cast<int>(UIDialogResult::Close), -1);

    auto aborted = dialogs->ShowNext();
    ASSERT_TRUE(popup.popup.Get()->IsVisible());
    // Disables the component alone and leaves the popup visible, so the abort cannot come from
    // hiding.
    popup.SetEnabled(false);
    program.engine.Steps(3);
    ASSERT_TRUE(aborted.IsCompleted());
    EXPECT_EQ(aborted.GetResult(), UIDialogResult::Abort);
    EXPECT_EQ(static_cast<int>(UIDialogResult::Abort), -3);
    // Hiding it afterwards answers nothing twice.
    popup.popup.Get()->Toggle(false);
    program.engine.Steps(3);
}

// Two standards mastered before the dialog's first turn: each turn shows its own message,
// the first one first, rather than the later one twice.
TEST_F(McqScreensTest, TwoRewardMessagesInARowAreShownOneAfterTheOther) {
    McqRewardsPopup& popup = BuildRewards();
    Earn("Adding fractions", {{GameCurrencyType::Coin, 8}, {GameCurrencyType::Diamond, 8}});
    Earn("Place value", {{GameCurrencyType::Coin, 10}});
    ASSERT_EQ(dialogs->WaitingCount(), 2u);
    // Counts the rewards that have not been shown yet, so it falls to zero once the second showing
    // has taken its message.
    EXPECT_EQ(popup.WaitingRewards(), 2u);

    auto first = dialogs->ShowNext();
    EXPECT_EQ(popup.descriptionText.Get()->GetText(), "You mastered Adding fractions!");
    // Two displays for coins and diamonds, then one for the coins of the next message: a display
    // left over from the first showing would make the later count wrong.
    EXPECT_EQ(popup.ActiveDisplays().size(), 2u);
    popup.popup.Get()->Toggle(false);
    program.engine.Steps(3);
    ASSERT_TRUE(first.IsCompleted());

    auto second = dialogs->ShowNext();
    EXPECT_EQ(popup.descriptionText.Get()->GetText(), "You mastered Place value!");
    EXPECT_EQ(popup.ActiveDisplays().size(), 1u);
    EXPECT_EQ(popup.WaitingRewards(), 0u);
    popup.popup.Get()->Toggle(false);
    program.engine.Steps(3);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult(), UIDialogResult::Close);
}

TEST_F(McqScreensTest, ADisplayShowsItsCurrencyLockedOrNotAndExplainsOnlyLockedDiamonds) {
    McqRewardsPopup& popup = BuildRewards();
    // The reward matters only as a way to get an injected display; the test then repaints that
    // display directly.
    Earn("Adding fractions", {{GameCurrencyType::Coin, 8}});
    auto shown = dialogs->ShowNext();
    McqRewardDisplay& display = *popup.ActiveDisplays().at(0);
    const McqRewardDisplayIcon& diamondLook = display.displayIcons.at(1);
    // Guards the index above: if the order of the table changes, the test stops here instead of
    // comparing against another currency's look.
    ASSERT_EQ(diamondLook.currencyType, GameCurrencyType::Diamond);
    Platform::Ui::PointerEventData pointer;

    // The second argument is the locked state, so this paints five locked diamonds.
    display.Repaint({GameCurrencyType::Diamond, 5}, true);
    EXPECT_TRUE(display.GetGameObject().IsActiveSelf());
    EXPECT_TRUE(display.lockedIcon.Get()->IsActiveSelf());
    EXPECT_EQ(display.amountText.Get()->GetText(), "5");
    EXPECT_EQ(display.amountText.Get()->GetColor().a, diamondLook.lockedTextColor.a);
    EXPECT_EQ(display.icon.Get()->GetSprite(), diamondLook.icon);
    // The icon fades with the same alpha as the text, taken from the locked text colour. Just the
    // alpha is compared, not the rest of the colour.
    EXPECT_EQ(display.icon.Get()->GetColor().a, diamondLook.lockedTextColor.a);
    display.tooltipListener.Get()->OnPointerEnter(pointer);
    display.tooltipListener.Get()->OnPointerExit(pointer);
    // Take also empties the record, so the loop below sees nothing but the calls of its own
    // rounds.
    EXPECT_EQ(tooltip->Take(),
              (std::vector<std::string>{"content Diamonds: earn them by mastering levels. plain", "shown", "hidden"}));

    for (const McqReward reward : {McqReward{GameCurrencyType::Diamond, 5}, McqReward{GameCurrencyType::Coin, 5}}) {
        // Locks the coins and leaves the diamonds unlocked, so each round breaks one half of the
        // condition: the right currency without the lock, then the lock with the wrong currency.
        display.Repaint(reward, reward.CurrencyType == GameCurrencyType::Coin);
        display.tooltipListener.Get()->OnPointerEnter(pointer);
        EXPECT_TRUE(tooltip->Take().empty()) << "no tooltip but for locked diamonds";
    }

    // A currency without a look of its own is not shown.
    display.displayIcons.pop_back();
    // No entry matches this currency any more, and the display switches its whole object off, even
    // though the amount of 3 is not zero.
    display.Repaint({GameCurrencyType::PetFood, 3}, false);
    EXPECT_FALSE(display.GetGameObject().IsActiveSelf());
    popup.popup.Get()->Toggle(false);
    program.engine.Steps(3);
}

}  // namespace
}  // namespace Game::Questions::Testing
