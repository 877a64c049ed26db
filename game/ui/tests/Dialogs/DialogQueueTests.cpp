/*
 * Drives the dialog service's queue with message boxes and custom dialogs. Each request gets its
 * own task, and one request is on screen at a time. Ending it, by an answer, an exception, a
 * cancellation or an abort, settles that task and brings up the next request within the same call,
 * so the checks mostly follow a Press without stepping a frame.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/ui/api/Dialogs/QueueableDialogComponent.h"
#include "game/ui/api/testing/DialogFixture.h"

namespace Game::UI::Testing {
namespace {

using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

// A custom dialog the test completes, fails or cancels by hand.
class ScriptedDialog final : public IQueueableDialog {
public:
    // Every showing gets a new completion source, since a source can be completed only once.
    Task<UIDialogResult> ShowAsync() override {
        ++shown;
        completion.emplace();
        return completion->GetTask();
    }
    // Empty until the queue first shows this dialog, so a test may dereference it only after that
    // turn has come.
    std::optional<TaskCompletionSource<UIDialogResult>> completion;
    int shown = 0;
};

// A custom dialog component that only its own answer, its deactivation or its
// destruction ends.
class PopupLikeDialog final : public QueueableDialogComponent {
public:
    // The base class owns the pending task, which is how deactivation or destruction can end it
    // without any code here.
    Task<UIDialogResult> ShowAsync() override { return BeginShowing(); }
    void Answer(UIDialogResult result) { CompleteShowing(result); }

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
};

using DialogQueue = DialogTest;

TEST_F(DialogQueue, ThreeRequestsAreShownOneAtATimeAndAnswerTheirOwnCallers) {
    Task<UIDialogResult> first = service->ShowDialogAsync(Message("first"));
    Task<UIDialogResult> second = service->ShowDialogAsync(Message("second"));
    Task<UIDialogResult> third = service->ShowDialogAsync(Message("third"));

    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Text(Shown()->txtContent), "first");
    // The box on screen is not counted: three requests, one shown, two waiting.
    EXPECT_EQ(service->QueuedCount(), 2u);
    Settle();
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_EQ(Text(Shown()->txtContent), "first") << "the second waits until the first is answered";

    // The press completes the first task and puts up the second box before it returns, so no
    // Settle is needed here.
    Press(Shown()->btnYes.Button);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.GetResult(), UIDialogResult::Yes);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Text(Shown()->txtContent), "second");

    Press(Shown()->btnNo.Button);
    EXPECT_EQ(second.GetResult(), UIDialogResult::No);
    EXPECT_EQ(Text(Shown()->txtContent), "third");
    // Answers the box directly rather than through a button; the queue treats both alike.
    Shown()->ResolveDialog(UIDialogResult::Close);
    EXPECT_EQ(third.GetResult(), UIDialogResult::Close);

    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(service->IsBusy());
    // The next box is taken before the answered one goes back, so two boxes take turns.
    EXPECT_EQ(dialogsMade, 2);
}

// The follow-up is requested from inside the answer to the question, at the moment the queue moves
// on. It must not overtake a request that was already waiting, so the boxes come as question,
// other, follow-up.
TEST_F(DialogQueue, ACallerThatAsksAgainOnItsAnswerWaitsBehindTheQueue) {
    std::vector<std::string> order;
    // The coroutine takes its pointers as parameters, which are copied into its frame. Captures
    // would live in the lambda object instead, which the frame does not keep alive.
    auto caller = [](DialogService* dialogs, std::vector<std::string>* seen) -> Task<void> {
        Task<UIDialogResult> answer = dialogs->ShowDialogAsync(Message("question"));
        co_await answer;
        seen->push_back("answered");
        Task<UIDialogResult> followUp = dialogs->ShowDialogAsync(Message("follow-up"));
        co_await followUp;
        seen->push_back("follow-up answered");
    };
    Task<void> run = caller(service.get(), &order);
    // Queued while the question is still open, hence ahead of the follow-up.
    Task<UIDialogResult> other = service->ShowDialogAsync(Message("other"));

    Press(Shown()->btnYes.Button);
    // The caller resumes within the press, so its first entry is there at once, while the
    // follow-up is still waiting.
    EXPECT_EQ(order, std::vector<std::string>{"answered"});
    EXPECT_EQ(Text(Shown()->txtContent), "other");
    Press(Shown()->btnYes.Button);
    EXPECT_EQ(Text(Shown()->txtContent), "follow-up");
    Press(Shown()->btnYes.Button);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(order.back(), "follow-up answered");
}

TEST_F(DialogQueue, AFailingOrCancelledCustomDialogReachesOnlyItsCallerAndTheQueueGoesOn) {
    ScriptedDialog failing;
    ScriptedDialog cancelled;
    Task<UIDialogResult> failed = service->ShowDialogAsync(&failing);
    Task<UIDialogResult> stopped = service->ShowDialogAsync(&cancelled);
    Task<UIDialogResult> after = service->ShowDialogAsync(Message("after"));

    // Failing the first dialog makes the queue show the second one straight away.
    failing.completion->TrySetException(std::make_exception_ptr(std::runtime_error("broken popup")));
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
    // Also guards the next step: the completion source of the second dialog exists only once it
    // has been shown.
    ASSERT_EQ(cancelled.shown, 1);

    cancelled.completion->TrySetCanceled();
    ASSERT_TRUE(stopped.IsCompleted());
    // A cancellation reaches the caller as a cancelled task, not as a dialog result.
    EXPECT_TRUE(stopped.IsCanceled());

    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Text(Shown()->txtContent), "after");
    Press(Shown()->btnYes.Button);
    EXPECT_EQ(after.GetResult(), UIDialogResult::Yes);
}

TEST_F(DialogQueue, ARequestWithNothingToShowIsAbortedWithAWarning) {
    Platform::Testing::ScopedRecordingLogHandler logs;
    // The cast selects the overload for custom dialogs. The task is already complete on return, so
    // a null dialog never holds up the queue.
    Task<UIDialogResult> nothing = service->ShowDialogAsync(static_cast<IQueueableDialog*>(nullptr));
    ASSERT_TRUE(nothing.IsCompleted());
    EXPECT_EQ(nothing.GetResult(), UIDialogResult::Abort);
    EXPECT_TRUE(
        logs.Contains(Platform::Log::LogType::Warning, "Trying to show a dialog with no options or custom dialog."));
}

// Runs the same queue twice, once for each way a popup can vanish without an answer. Both must
// give its caller Abort and let the waiting message appear.
TEST_F(DialogQueue, ACustomDialogDeactivatedOrDestroyedUnansweredLetsTheQueueGoOn) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        Platform::Engine::GameObject& object = program.scene->CreateGameObject("Invite popup");
        auto* invite = object.AddComponent<PopupLikeDialog>();
        program.container->InjectGameObject(object);
        Task<UIDialogResult> unanswered = service->ShowDialogAsync(invite);
        Task<UIDialogResult> message = service->ShowDialogAsync(Message("later message"));
        // The popup has the turn, so the message box has to wait.
        EXPECT_EQ(Shown(), nullptr);

        if (destroy) {
            Platform::Engine::GameObject::Destroy(object);
            // Destruction is carried out by the engine step, whereas SetActive(false) below ends
            // the showing immediately.
            program.engine.Step(Frame);
        } else {
            object.SetActive(false);
        }
        ASSERT_TRUE(unanswered.IsCompleted());
        EXPECT_EQ(unanswered.GetResult(), UIDialogResult::Abort);
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Text(Shown()->txtContent), "later message");
        Press(Shown()->btnYes.Button);
        EXPECT_EQ(message.GetResult(), UIDialogResult::Yes);
        // Clears away the popup that was only switched off. In the other pass the object is
        // already gone and the reference must not be used.
        if (!destroy) Platform::Engine::GameObject::Destroy(object);
    }
}

TEST_F(DialogQueue, ACustomDialogDestroyedBeforeItsTurnIsAbortedWithoutBeingCalled) {
    Task<UIDialogResult> first = service->ShowDialogAsync(Message("first"));
    Platform::Engine::GameObject& object = program.scene->CreateGameObject("Quest popup");
    auto* quest = object.AddComponent<PopupLikeDialog>();
    program.container->InjectGameObject(object);
    Task<UIDialogResult> queued = service->ShowDialogAsync(quest);
    // The popup goes while its request still waits behind the first box, so the service holds a
    // request whose component no longer exists.
    Platform::Engine::GameObject::Destroy(object);
    program.engine.Step(Frame);

    // The turn passes to the destroyed popup, which is skipped with Abort and leaves the queue
    // empty.
    Press(Shown()->btnYes.Button);
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_EQ(queued.GetResult(), UIDialogResult::Abort);
    EXPECT_FALSE(service->IsBusy());
}

}  // namespace
}  // namespace Game::UI::Testing
