#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "game/questions/Reports/McqReportPopup.h"
#include "game/questions/Reports/McqReportPopupContent.h"
#include "game/questions/Reports/McqReportReasonValidator.h"
#include "game/questions/api/testing/FakeMcqDatabaseService.h"
#include "game/ui/api/testing/PopupFixture.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Questions::Testing {
namespace {

using FeedbackResponse = McqResponse<GeneratedContentFeedbackAPIResponse>;

// The report form as the UI scene builds it, injected from a scope with the question
// module's rows over fakes: two report reasons, the notices recorded.
class McqScreensTest : public Game::UI::Testing::PopupTest {
protected:
    McqScreensTest() {
        config->ReportReasons = {{"The answer is wrong", "The answer marked right is wrong.\nNo answer is right.",
                                  FeedbackType::ReportIncorrect},
                                 {"Something else", "Tell us in the note.", FeedbackType::ReportOther}};
        localization->SubmitReportIssueMessage.defaultValue = "Thank you! Your report was sent.";
        questions = program.container->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            const Platform::Bus::MessageBusOptions bus;
            Platform::Bus::RegisterMessageBroker<McqReportEventArgs>(builder, bus);
            builder.RegisterInstance(config);
            builder.RegisterInstance(localization);
            builder.RegisterInstance(database).As<IMcqDatabaseService>();
            builder.Register<McqReportReasonValidator>(Platform::Di::Lifetime::Transient);
            builder.RegisterInstance(notifications).As<Game::UI::INotificationService>();
        });
        subscriptions.Add(questions->Resolve<Platform::Bus::ISubscriber<McqReportEventArgs>>()->Subscribe(
            [this](const McqReportEventArgs& args) {
                if (const auto* complete = dynamic_cast<const McqReportCompleteEventArgs*>(&args))
                    completed.push_back(complete->GeneratedContentId + ": " + complete->ReportReason.Title);
            }));
    }
    ~McqScreensTest() override {
        subscriptions.Dispose();
        questions->Dispose();
    }

    McqReportPopup& BuildForm() {
        McqReportPopup& form = McqReportPopupContent::BuildReportPopup(*program.canvasRect, animation);
        questions->InjectGameObject(form.GetGameObject());
        return form;
    }
    void Report(const std::string& questionId) {
        questions->Resolve<Platform::Bus::IPublisher<McqReportEventArgs>>()->Publish(
            McqReportStartEventArgs(questionId));
    }
    static void Press(Platform::Ui::Button* button) { button->GetOnClick().Invoke(); }
    static bool Interactable(const McqReportPopup& form) { return form.submitButton.Get()->IsInteractable(); }
    std::shared_ptr<MCQConfig> config = std::make_shared<MCQConfig>();
    std::shared_ptr<Game::UI::LocalizationDatabase> localization = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<FakeMcqDatabaseService> database = std::make_shared<FakeMcqDatabaseService>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Platform::Di::Container> questions;
    Platform::Bus::SubscriptionBag subscriptions;
    std::vector<std::string> completed;
};

TEST_F(McqScreensTest, TheFormOpensClearedForItsQuestionAndAReasonShowsWhenToUseIt) {
    McqReportPopup& form = BuildForm();
    Game::UI::ExtendedDropdown& reasons = *form.reasonDropdown.Get();
    ASSERT_EQ(reasons.GetOptions().size(), 2u);
    EXPECT_EQ(reasons.GetOptions()[1].text, "Something else");
    EXPECT_FALSE(form.popup.Get()->IsVisible());

    Report("q-1");
    EXPECT_TRUE(form.popup.Get()->IsVisible());
    EXPECT_EQ(form.ReportedQuestionId(), "q-1");
    EXPECT_EQ(reasons.GetValue(), -1);
    EXPECT_EQ(form.explanationText.Get()->GetText(), "");
    EXPECT_FALSE(Interactable(form));
    Press(form.submitButton.Get());
    EXPECT_TRUE(database->Feedback.Calls.empty()) << "nothing is sent without a reason";

    reasons.SetValue(0);
    EXPECT_EQ(form.explanationText.Get()->GetText(),
              "Use this reason when:\n<style=McqReportReasonExplanation>The answer marked right is wrong.</style>\n"
              "<style=McqReportReasonExplanation>No answer is right.</style>");
    EXPECT_TRUE(Interactable(form));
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
    EXPECT_FALSE(form.popup.Get()->IsVisible());
}

TEST_F(McqScreensTest, AnExplanationKeepsEveryLineAndEndsWithoutABreak) {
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
    for (const Case& c : cases) EXPECT_EQ(McqReportPopup::FormatExplanation(c.Explanation, "S"), c.Shown);
}

TEST_F(McqScreensTest, AReportIsSentWithItsNoteOrAnEmptyOneThenClosesAndThanks) {
    McqReportPopup& form = BuildForm();
    for (const std::string note : {"", "b is right too"}) {
        SCOPED_TRACE("note \"" + note + "\"");
        database->Feedback.Calls.clear();
        completed.clear();
        notifications->Toasts.clear();
        database->Feedback.Hold = true;
        Report("q-1");
        form.reasonDropdown.Get()->SetValue(0);
        form.reasonOther.Get()->SetText(note);
        Press(form.submitButton.Get());

        ASSERT_EQ(database->Feedback.Calls.size(), 1u);
        const FakeMcqDatabaseService::FeedbackCall& sent = database->Feedback.Calls[0];
        EXPECT_EQ(sent.GeneratedContentId, "q-1");
        EXPECT_EQ(sent.Notes, std::optional<std::string>(note)) << "an empty note is sent as \"\"";
        EXPECT_EQ(sent.Type, FeedbackType::ReportIncorrect);
        EXPECT_TRUE(form.IsBusy());
        EXPECT_FALSE(Interactable(form));
        EXPECT_TRUE(form.loadingContainer.Get()->IsActiveSelf());
        EXPECT_FALSE(form.errorContainer.Get()->IsActiveSelf());

        database->Feedback.Complete(
            FeedbackResponse::FromResult(std::make_shared<GeneratedContentFeedbackAPIResponse>()));
        program.engine.Steps(3);
        EXPECT_FALSE(form.IsBusy());
        EXPECT_FALSE(form.popup.Get()->IsVisible());
        EXPECT_EQ(completed, std::vector<std::string>{"q-1: The answer is wrong"});
        ASSERT_EQ(notifications->Toasts.size(), 1u);
        EXPECT_EQ(notifications->Notices(), std::vector<std::string>{"Success: Thank you! Your report was sent."});
        EXPECT_EQ(notifications->Toasts[0].Flags, Game::UI::NotificationFlags::AutoDismiss);
    }
}

TEST_F(McqScreensTest, AFailedReportKeepsTheFormOpenWithItsErrorForAnotherTry) {
    McqReportPopup& form = BuildForm();
    database->Feedback.Answer = [](const FakeMcqDatabaseService::FeedbackCall&) {
        return FeedbackResponse::FromError("The platform is down");
    };
    Report("q-1");
    form.reasonDropdown.Get()->SetValue(1);
    Press(form.submitButton.Get());
    program.engine.Steps(3);
    EXPECT_TRUE(form.popup.Get()->IsVisible());
    EXPECT_FALSE(form.IsBusy());
    EXPECT_EQ(form.errorText.Get()->GetText(), "The platform is down");
    EXPECT_TRUE(form.errorContainer.Get()->IsActiveSelf());
    EXPECT_EQ(notifications->Notices(), std::vector<std::string>{"Error: The platform is down"});
    EXPECT_EQ(notifications->Toasts[0].Flags, Game::UI::NotificationFlags::AutoDismiss);
    EXPECT_TRUE(completed.empty());

    database->Feedback.Answer = nullptr;
    ASSERT_TRUE(Interactable(form));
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
    Report("q-2");
    EXPECT_FALSE(form.IsBusy());
    database->Feedback.Complete(FeedbackResponse::FromResult(std::make_shared<GeneratedContentFeedbackAPIResponse>()));
    program.engine.Steps(3);
    EXPECT_TRUE(form.popup.Get()->IsVisible());
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(notifications->Toasts.empty());
}

}  // namespace
}  // namespace Game::Questions::Testing
