/*
 * Plays whole runs of the question popup against a scripted content source and a scripted trigger
 * handler, and checks what is fetched, sent, shown and closed. A run opens on a start message and
 * fetches a question; a click sends the answer, the handler is asked for the next start message,
 * and its step then follows: nothing, a next button, an automatic fetch or the end. Questions are
 * queued before they are needed, and time is advanced by hand because some steps wait for a delay.
 * Hiding the popup ends the run, which a handler whose trigger still exists hears of once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"
#include "game/questions/Popup/McqFullscreenQuestion.h"
#include "game/questions/tests/McqQuestionPopupWorld.h"

namespace Game::Questions::Testing {
namespace {

using Step = McqNextStep;
using Result = MasteryTestQuestionResult;

class McqQuestionPopupFlowTest : public McqQuestionPopupTest {
protected:
    McqQuestionPopupFlowTest() {
        // A fetch takes the next question in the queue whatever standard it asks for, so the tests
        // check the standard through the recorded requests and not through the question shown.
        content->Questions = {McqQuestion("q1", "std-a"), McqQuestion("q2", "std-a"), McqQuestion("q3", "std-a")};
    }
    // The answers come in button order, which the shuffle can change; the expected lists hold one
    // answer at most, so they don't depend on it.
    std::vector<std::string> Explained() const {
        std::vector<std::string> answers;
        for (McqChoiceComponent* choice : popup->Choices()) {
            if (Shown(choice->explanationContainer)) answers.push_back(choice->Option().Answer);
        }
        return answers;
    }
    // Start arguments are built from a raw pointer, so the fixture holds the handler for the whole
    // test.
    std::shared_ptr<FakeCustomMcqHandler> handler = std::make_shared<FakeCustomMcqHandler>();
};

TEST_F(McqQuestionPopupFlowTest, OpensOnAStartMessageWithTheShuffledOptionsAndTheSkipAnswerLast) {
    Start(*StartArgs(handler.get()));

    ASSERT_TRUE(popup->popup->IsVisible());
    EXPECT_TRUE(popup->IsRunOpen());
    EXPECT_EQ(popup->ViewType(), McqPopupViewType::Content);
    EXPECT_EQ(content->Requests, std::vector<std::string>{"std-a"});
    EXPECT_EQ(QuestionId(), "q1");
    EXPECT_EQ(Text(popup->titleText), "Grade 3 Math: Lesson");
    EXPECT_EQ(Text(popup->masteryText), "Standard std-a");
    EXPECT_EQ(Text(popup->masteryPercentText), "Mastery 40%");
    EXPECT_FLOAT_EQ(popup->masteryPercentSlider->GetValue(), 0.4f);
    EXPECT_FALSE(NextButtonShown());
    EXPECT_FALSE(popup->IsBusy());

    // Three options and the skip answer, last, tinted; the question record keeps its three.
    std::vector<std::string> answers = Answers();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers.back(), "I don't know");
    // The three options are shuffled, so they are sorted before comparing. The last element is
    // left out of the sort because its place is part of what is checked.
    std::sort(answers.begin(), answers.end() - 1);
    EXPECT_EQ(answers, (std::vector<std::string>{"3", "4", "5", "I don't know"}));
    EXPECT_EQ(popup->CurrentQuestion()->McqContent()->Options().size(), 3u);
    for (McqChoiceComponent* choice : popup->Choices()) {
        const Platform::Engine::Color tint = choice->resultIndicator->GetColor();
        const Platform::Engine::Color expected =
            choice->Option().Skipped ? McqChoiceComponent::IDontKnowColor : Platform::Engine::Color::White();
        EXPECT_EQ(tint, expected) << choice->Option().Answer;
        EXPECT_EQ(choice->Result(), McqChoiceResult::None);
        EXPECT_TRUE(choice->Interactable());
        EXPECT_FALSE(Shown(choice->explanationContainer));
    }
    // The channels are floats from 0 to 1; scaling by 255 and rounding compares them as bytes
    // without tripping over float error.
    EXPECT_EQ(std::lround(McqChoiceComponent::IDontKnowColor.g * 255.0f), 194);
    EXPECT_EQ(std::lround(McqChoiceComponent::IDontKnowColor.b * 255.0f), 194);

    // Without a title of its own the run is titled with the subject.
    auto untitled = StartArgs(handler.get(), "trigger-1", "std-a", "L1", Intent::Learn, " ");
    // A title of a single blank counts as none.
    Start(*untitled);
    EXPECT_EQ(Text(popup->titleText), "Grade 3 Math: Math");
}

TEST_F(McqQuestionPopupFlowTest, QuestionsWithoutOptionsOrWithoutACorrectOneArePassedOver) {
    std::vector<McqOption> wrongOnly = SumOptions();
    // The first option is the one marked correct, so clearing its flag leaves a question with
    // options but no right answer.
    wrongOnly[0].Correct = false;
    content->Questions = {McqQuestion("empty", "std-a", {}), McqQuestion("wrong-only", "std-a", wrongOnly),
                          McqQuestion("q1", "std-a")};
    Start(*StartArgs(handler.get()));
    // Two rejected questions and the accepted one make three fetches from a single start.
    EXPECT_EQ(content->Requests.size(), 3u);
    EXPECT_EQ(QuestionId(), "q1");
    EXPECT_EQ(Answers().size(), 4u);

    // Three broken questions in a row: the error view, and no endless fetching.
    content->Questions = {McqQuestion("e1", "std-a", {}), McqQuestion("e2", "std-a", {}),
                          McqQuestion("e3", "std-a", {}), McqQuestion("q2", "std-a")};
    content->Requests.clear();
    popup->FetchNextQuestion();
    Frames();
    // The popup gives up on the third broken question in a row, so the valid q2 is still queued
    // for the retry.
    EXPECT_EQ(content->Requests.size(), 3u);
    EXPECT_EQ(popup->ViewType(), McqPopupViewType::Error);
    EXPECT_EQ(Text(popup->errorText), "Invalid question");

    // Retry fetches again.
    Press(popup->retryButton);
    Frames();
    EXPECT_EQ(QuestionId(), "q2");
    EXPECT_EQ(popup->ViewType(), McqPopupViewType::Content);
}

TEST_F(McqQuestionPopupFlowTest, AFailedFetchShowsItsErrorText) {
    // With nothing queued, the fetch itself fails, unlike a fetched question that turns out to be
    // broken.
    content->Questions.clear();
    Start(*StartArgs(handler.get()));
    EXPECT_EQ(popup->ViewType(), McqPopupViewType::Error);
    EXPECT_EQ(Text(popup->errorText), "no question");
}

TEST_F(McqQuestionPopupFlowTest, AnAnswerIsSentAndRevealedAsItWasChosen) {
    struct Case {
        const char* chosen;
        Result sent;
        std::vector<std::string> explained;
        // The chosen button's icons: none for the skip answer.
        bool icons;
    };
    // A wrong answer brings up its own explanation if it has one to show: 3 does, 5 does not.
    // Skipping brings up the explanation of the right answer, 4, instead, and a right answer
    // brings up none.
    const std::vector<Case> cases = {
        {"4", Result::Correct, {}, true},
        {"3", Result::Incorrect, {"3"}, true},
        {"5", Result::Incorrect, {}, true},
        {"I don't know", Result::Skipped, {"4"}, false},
    };
    // One step for each of the four runs, since they share the handler. None keeps the answered
    // question on screen for the checks.
    handler->Steps = {Step::None, Step::None, Step::None, Step::None};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Start(*StartArgs(handler.get()));
        // Each pass uses up one question and adds one, so the fixture's three last for four runs.
        content->Questions.push_back(McqQuestion("next", "std-a"));
        // Taken before the click, to prove that the answer carries the question it was given on.
        const auto shown = popup->CurrentQuestion();
        content->Answers.clear();
        Click(c.chosen);

        ASSERT_EQ(content->Answers.size(), 1u);
        EXPECT_EQ(content->Answers[0].Result, c.sent);
        EXPECT_EQ(content->Answers[0].Content, shown);
        EXPECT_EQ(content->Answers[0].TriggerId, "trigger-1");
        EXPECT_EQ(handler->Choices.back()->Option.Answer, c.chosen);
        EXPECT_EQ(handler->Choices.back()->Question, "What is 2 + 2?");
        EXPECT_EQ(Explained(), c.explained);
        McqChoiceComponent* chosen = Choice(c.chosen);
        // The icons are checked apart from the result, because a skipped answer has a result but
        // shows no icons.
        EXPECT_EQ(Shown(chosen->iconsContainer), c.icons);
        if (c.icons) {
            EXPECT_EQ(Shown(chosen->correctIcon), c.sent == Result::Correct);
        }
        // Every button stops taking clicks; the right answer shows as right.
        for (McqChoiceComponent* choice : popup->Choices()) {
            EXPECT_FALSE(choice->Interactable()) << choice->Option().Answer;
            if (choice->Option().Correct) {
                EXPECT_EQ(choice->Result(), McqChoiceResult::Correct);
            }
        }
        // A skip is sent as Skipped, yet its button is marked Wrong like any answer that isn't the
        // right one.
        EXPECT_EQ(chosen->Result(), c.sent == Result::Correct ? McqChoiceResult::Correct : McqChoiceResult::Wrong);
        EXPECT_EQ(chosen->resultIndicator->GetOverrideSprite(),
                  c.sent == Result::Correct ? chosen->correctSprite : chosen->wrongSprite);
        // A second click on the answered question does nothing.
        Click("4");
        // The count stays at one even where the second click hits a different button from the
        // first.
        EXPECT_EQ(content->Answers.size(), 1u);
    }
}

TEST_F(McqQuestionPopupFlowTest, TheMasteryLabelFollowsTheAnswerInLearnAndShowsThePlacementInTest) {
    auto mastery = std::make_shared<UpsertMasteryOutput>();
    // The percentage ends in exactly one half to pin down the rounding of the label.
    mastery->LevelProgress.emplace().MasteryPercentage = 62.5f;
    content->Mastery = MasteryResponse::FromResult(mastery);
    Start(*StartArgs(handler.get()));
    Click("4");
    // No decimals, a half rounded away from zero.
    EXPECT_EQ(Text(popup->masteryPercentText), "Mastery 63%");
    // The slider takes the unrounded share, 62.5 / 100; only the label is rounded.
    EXPECT_FLOAT_EQ(popup->masteryPercentSlider->GetValue(), 0.625f);
    EXPECT_TRUE(Shown(popup->masteryPercentParent));

    // A test answer carries no mastery; the bar stays hidden before and after it.
    content->Mastery = MasteryResponse::FromResult(nullptr);
    Start(*StartArgs(handler.get(), "trigger-1", "std-a", "L1", Intent::Test));
    // The grade and subject that open a Learn run's title are left out in a test.
    EXPECT_EQ(Text(popup->titleText), "Lesson");
    EXPECT_FALSE(Shown(popup->masteryPercentParent));
    EXPECT_EQ(Text(popup->masteryText), "Placement");
    Click("4");
    EXPECT_EQ(content->Answers.back().Intent, Intent::Test);
    EXPECT_FALSE(Shown(popup->masteryPercentParent));
    EXPECT_EQ(Text(popup->masteryText), "Placement");
}

TEST_F(McqQuestionPopupFlowTest, TheTriggersStepIsTakenAfterTheDelay) {
    // Time is read at about 0.8 and 1.2 seconds after the click, on either side of this delay.
    config->DelayAfterCorrectAnswer = 1.0f;
    struct Case {
        Step step;
        bool nextButton;
        std::size_t fetchesAfterDelay;
        bool visibleAfterDelay;
    };
    // Only ManualGoNext acts before the delay is over, by showing the button. After it, AutoGoNext
    // adds a second fetch and End hides the popup; None changes nothing that can be seen but the
    // busy state.
    const std::vector<Case> cases = {
        {Step::None, false, 1, true},
        {Step::ManualGoNext, true, 1, true},
        {Step::AutoGoNext, false, 2, true},
        {Step::End, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // A new handler for each case starts its counts of closings and questions at zero.
        auto run = std::make_shared<FakeCustomMcqHandler>();
        run->Steps = {c.step};
        content->Questions = {McqQuestion("q1", "std-a"), McqQuestion("q2", "std-a")};
        content->Requests.clear();
        Start(*StartArgs(run.get()));
        Click("3");
        // Asked for the next start message with the answered question, after the answer.
        ASSERT_EQ(run->NextArgsQuestions.size(), 1u);
        EXPECT_EQ(run->NextArgsQuestions[0]->GeneratedContentId, "q1");
        EXPECT_EQ(NextButtonShown(), c.nextButton);
        // Even a step of None keeps the popup busy until the delay is over; only the next button
        // frees it at once.
        EXPECT_EQ(popup->IsBusy(), !c.nextButton);
        Seconds(0.8);
        EXPECT_EQ(content->Requests.size(), 1u);
        EXPECT_TRUE(popup->popup->IsVisible());
        Seconds(0.4);
        EXPECT_EQ(content->Requests.size(), c.fetchesAfterDelay);
        EXPECT_EQ(popup->popup->IsVisible(), c.visibleAfterDelay);
        EXPECT_FALSE(popup->IsBusy());
        if (c.step == Step::AutoGoNext) {
            EXPECT_EQ(QuestionId(), "q2");
        }
        // The hide event ends the run once.
        EXPECT_EQ(run->CloseCount, c.visibleAfterDelay ? 0 : 1);
        // A further second gives a repeated closing the time to show up in the count.
        Seconds(1.0);
        EXPECT_EQ(run->CloseCount, c.visibleAfterDelay ? 0 : 1);
        // For End the popup is already hidden, and hiding it again must not close the run twice.
        // For the other steps this is the call that closes it.
        popup->popup->Toggle(false);
        EXPECT_EQ(run->CloseCount, 1);
        EXPECT_FALSE(popup->IsRunOpen());
    }
}

TEST_F(McqQuestionPopupFlowTest, WithoutAHandlerARightAnswerMovesOnAtOnceAndAWrongOneOffersTheNextButton) {
    Start(*StartArgs(nullptr));
    // With no handler to ask, the popup decides by the answer: a wrong one waits for the button,
    // so nothing more is fetched until it is pressed.
    Click("3");
    EXPECT_TRUE(NextButtonShown());
    EXPECT_EQ(content->Requests.size(), 1u);
    Press(popup->nextQuestionButton);
    Frames();
    EXPECT_EQ(QuestionId(), "q2");
    Click("4");
    // The right answer has moved on within the click's own handling, without any wait in the test.
    EXPECT_EQ(QuestionId(), "q3");
    EXPECT_FALSE(NextButtonShown());
}

TEST_F(McqQuestionPopupFlowTest, ClosingDuringTheWaitDropsTheStep) {
    // These are the two steps that act once the delay is over: AutoGoNext would fetch again, and
    // End would close again.
    for (const Step step : {Step::AutoGoNext, Step::End}) {
        SCOPED_TRACE(static_cast<int>(step));
        auto run = std::make_shared<FakeCustomMcqHandler>();
        run->Steps = {step};
        content->Questions = {McqQuestion("q1", "std-a"), McqQuestion("q2", "std-a")};
        content->Requests.clear();
        Start(*StartArgs(run.get()));
        Click("4");
        popup->popup->Toggle(false);
        EXPECT_EQ(run->CloseCount, 1);
        Seconds(2.0);
        // Nothing fetched into the hidden popup (no view recorded), nothing closed twice.
        EXPECT_EQ(content->Requests.size(), 1u);
        // Closing leaves the last question in place, so an unwanted fetch would show as q2.
        EXPECT_EQ(QuestionId(), "q1");
        EXPECT_FALSE(popup->popup->IsVisible());
        EXPECT_EQ(run->CloseCount, 1);
    }
}

TEST_F(McqQuestionPopupFlowTest, AFailedAnswerShowsItsErrorAndTakesNoStep) {
    // With AutoGoNext scripted, a step taken in spite of the error would show as a second fetch.
    handler->Steps = {Step::AutoGoNext};
    content->Mastery = MasteryResponse::FromError("offline");
    Start(*StartArgs(handler.get()));
    Click("4");
    Seconds(2.0);
    EXPECT_EQ(popup->ViewType(), McqPopupViewType::Error);
    EXPECT_EQ(Text(popup->errorText), "offline");
    EXPECT_FALSE(popup->IsBusy());
    // The handler is not asked for a next start message either: the failure stops the sequence
    // before that point.
    EXPECT_TRUE(handler->NextArgsQuestions.empty());
    EXPECT_EQ(content->Requests.size(), 1u);
    // The answer was handed over once and is not sent again on its own.
    EXPECT_EQ(content->Answers.size(), 1u);
}

TEST_F(McqQuestionPopupFlowTest, ACompletedReportReplacesTheQuestionWithOneOfTheSameStandard) {
    Start(*StartArgs(handler.get(), "trigger-1", "std-b", "L2"));
    Press(popup->reportButton);
    EXPECT_EQ(reportsStarted, std::vector<std::string>{"q1"});
    // Its own report start changes nothing.
    EXPECT_EQ(QuestionId(), "q1");

    // Only the completed report replaces the question. The replacement is asked for with the run's
    // own standard, std-b, which the second request shows.
    Resolve<Platform::Bus::IPublisher<McqReportEventArgs>>()->Publish(McqReportCompleteEventArgs("q1", {}));
    Frames();
    EXPECT_EQ(content->Requests, (std::vector<std::string>{"std-b", "std-b"}));
    EXPECT_EQ(QuestionId(), "q2");

    // A report completed once the run has ended fetches nothing into the hidden popup.
    popup->popup->Toggle(false);
    Resolve<Platform::Bus::IPublisher<McqReportEventArgs>>()->Publish(McqReportCompleteEventArgs("q2", {}));
    Frames();
    EXPECT_EQ(content->Requests.size(), 2u);
}

TEST_F(McqQuestionPopupFlowTest, ALevelChangeIsPublishedOnlyForAnotherLevelBeforeItsFirstFetch) {
    Start(*StartArgs(handler.get(), "trigger-1", "std-a", "L1"));
    popup->FetchNextQuestion();
    Frames();
    // The level a run opens with is no change, and neither is another question on the same level.
    EXPECT_TRUE(levelChanges.empty());

    Start(*StartArgs(handler.get(), "trigger-1", "std-b", "L2"));
    // The number is how many fetches had been made when the change was published. Two were made on
    // L1, so "after 2" places the change ahead of the first fetch on L2.
    EXPECT_EQ(levelChanges, std::vector<std::string>{"L2 after 2"});

    // The held level survives the end of a run.
    popup->popup->Toggle(false);
    // The three queued questions are used up by now, and the fourth fetch needs one of its own.
    content->Questions.push_back(McqQuestion("q4", "std-a"));
    Start(*StartArgs(handler.get(), "trigger-1", "std-a", "L1"));
    // Had the level been forgotten when the popup closed, L1 would count as an opening level and
    // go unpublished.
    EXPECT_EQ(levelChanges, (std::vector<std::string>{"L2 after 2", "L1 after 3"}));
}

TEST_F(McqQuestionPopupFlowTest, ANewRunClosesTheOpenOneFirst) {
    auto other = std::make_shared<FakeCustomMcqHandler>();
    Start(*StartArgs(handler.get()));
    Start(*StartArgs(other.get(), "trigger-2", "std-b", "L2"));
    // The takeover closes the first run through its own handler, while the popup stays visible for
    // the second.
    EXPECT_EQ(handler->CloseCount, 1);
    EXPECT_EQ(other->CloseCount, 0);
    EXPECT_TRUE(popup->popup->IsVisible());
    EXPECT_EQ(content->Requests.back(), "std-b");
    popup->popup->Toggle(false);
    // Closing the popup later concerns the open run alone, so the first handler's count stays at
    // one.
    EXPECT_EQ(handler->CloseCount, 1);
    EXPECT_EQ(other->CloseCount, 1);
}

// A trigger that starts again while its run is open goes on with it: an end published now
// would be read as the end of the run it has just begun.
TEST_F(McqQuestionPopupFlowTest, ATriggerStartingAgainKeepsItsRunOpen) {
    Start(*StartArgs(handler.get()));
    Start(*StartArgs(handler.get()));
    EXPECT_EQ(handler->CloseCount, 0);
    EXPECT_TRUE(popup->popup->IsVisible());
    popup->popup->Toggle(false);
    EXPECT_EQ(handler->CloseCount, 1);
}

// The answer's handling holds in the trigger while the popup moves on; when it goes on,
// the answer is sent for the question it was given on and its step is dropped.
TEST_F(McqQuestionPopupFlowTest, AnAnswerStaysOnItsQuestionThroughAReportAndATakeover) {
    struct Case {
        const char* name;
        std::function<void()> moveOn;
        // The popup's run after moving on.
        std::string trigger;
    };
    // Declared outside the loop and captured by value, so the handler outlives the run that the
    // takeover starts with its raw pointer.
    auto other = std::make_shared<FakeCustomMcqHandler>();
    const std::vector<Case> cases = {
        {"report",
         [this] {
             Resolve<Platform::Bus::IPublisher<McqReportEventArgs>>()->Publish(McqReportCompleteEventArgs("qA", {}));
         },
         "trigger-1"},
        {"takeover", [this, other] { Start(*StartArgs(other.get(), "trigger-2", "std-b", "L2", Intent::Test)); },
         "trigger-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto held = std::make_shared<FakeCustomMcqHandler>();
        // Holding the choice stops the answer between the click and its sending, which is the gap
        // in which the popup moves on.
        held->HoldChoices = true;
        held->Steps = {Step::AutoGoNext};
        // std-c occurs nowhere else, so it tells whether the popup has taken up this start
        // message.
        held->NextStartArgs = StartArgs(held.get(), "trigger-1", "std-c", "L9");
        // Either case shows qA and then qB. qC is there to be fetched if the dropped step were
        // taken after all.
        content->Questions = {McqQuestion("qA", "std-a"), McqQuestion("qB", "std-a"), McqQuestion("qC", "std-a")};
        content->Requests.clear();
        content->Answers.clear();
        Start(*StartArgs(held.get()));
        Click("4");
        ASSERT_EQ(held->Choices.size(), 1u);
        const auto answered = popup->CurrentQuestion();

        c.moveOn();
        Frames();
        ASSERT_EQ(QuestionId(), "qB");
        held->ReleaseChoice();
        Frames();
        ASSERT_EQ(content->Answers.size(), 1u);
        EXPECT_EQ(content->Answers[0].Content, answered);
        EXPECT_EQ(content->Answers[0].TriggerId, "trigger-1");
        // The takeover runs as a Test, so Learn here proves that the intent comes from the run the
        // question was answered in and not from the open one.
        EXPECT_EQ(content->Answers[0].Intent, Intent::Learn);
        ASSERT_EQ(held->NextArgsQuestions.size(), 1u);
        EXPECT_EQ(held->NextArgsQuestions[0], answered);
        Seconds(2.0);
        // The step was the answered question's: qB stays, and the run goes on as it is.
        EXPECT_EQ(QuestionId(), "qB");
        // One fetch for the start and one for moving on; the late step adds none.
        EXPECT_EQ(content->Requests.size(), 2u);
        EXPECT_EQ(popup->CurrentStartArgs()->SourceId, c.trigger);
        // The next start message is taken up only if its own run is still the open one: after the
        // report the standard becomes std-c, after the takeover the second run's arguments stay.
        EXPECT_EQ(popup->CurrentStartArgs()->PlatformStandardId == "std-c", c.trigger == "trigger-1");
        // The late answer belongs to qA, so it must not lock the buttons of qB.
        for (McqChoiceComponent* choice : popup->Choices()) EXPECT_TRUE(choice->Interactable());
        // Ends the run, so that the next case, which starts with trigger-1 again, opens a new one
        // instead of going on with this one.
        popup->popup->Toggle(false);
        Frames();
    }
}

TEST_F(McqQuestionPopupFlowTest, AHandlerWhoseTriggerIsDestroyedIsNeverCalled) {
    Platform::Engine::GameObject& triggerObject = program.scene->CreateGameObject("Trigger");
    auto* owner = triggerObject.AddComponent<Platform::Ui::Image>();
    auto args = StartArgs(nullptr);
    // The handler is tied to a component of the trigger object. The fixture keeps the handler
    // itself alive, so a call made after the trigger is gone would be recorded and seen.
    args->SetCustomBehaviour(handler.get(), owner);
    Start(*args);
    Platform::Engine::GameObject::Destroy(triggerObject);
    Frames();

    Click("3");
    EXPECT_TRUE(handler->Choices.empty());
    // The answer is still sent; only the handler's part in it falls away.
    EXPECT_EQ(content->Answers.size(), 1u);
    // Treated as a run without a handler: a wrong answer offers the next question.
    EXPECT_TRUE(NextButtonShown());
    popup->popup->Toggle(false);
    // Ending the run is not reported to the handler either.
    EXPECT_EQ(handler->CloseCount, 0);
}

TEST_F(McqQuestionPopupFlowTest, TheEnlargedQuestionShowsTheQuestionAsDisplayedAndGoesWithThePopup) {
    Start(*StartArgs(handler.get()));
    Press(popup->showFullscreenQuestionButton);
    McqFullscreenQuestion& fullscreen = *popup->fullscreenQuestion;
    ASSERT_TRUE(fullscreen.IsShown());
    EXPECT_TRUE(fullscreen.GetGameObject().IsActiveSelf());
    // Text includes any size prefix the layout has put in front, so the enlarged question is drawn
    // at the same scale as the popup's.
    EXPECT_EQ(fullscreen.questionText->Text(), popup->questionText->Text());
    EXPECT_FLOAT_EQ(fullscreen.questionText->FontSize(), popup->questionText->FontSize());
    popup->popup->Toggle(false);
    // No frame is stepped after the closing: the enlarged question goes at once with the popup,
    // without the fade it has when hidden by itself.
    EXPECT_FALSE(fullscreen.IsShown());
    EXPECT_FALSE(fullscreen.GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace Game::Questions::Testing
