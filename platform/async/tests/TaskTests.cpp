/*
 * Checks how a value, a failure or a cancellation travels from the task that ends to the coroutine
 * that awaits it: directly, through WhenAll and WhenAny, and from a TaskCompletionSource. Tasks
 * run at the call up to their first suspension, so tests without frame waits need no loop; the
 * others build a loop before starting tasks and step it by hand. A task allows one await, while a
 * source hands out a separate task for each waiter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/Async.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedLoop.h"
#include "Platform/Testing/TaskFailure.h"

namespace Platform::Async {
namespace {

using Platform::Testing::FailureOf;
using Platform::Testing::SteppedLoop;

Task<int> Immediate(int value) { co_return value; }

Task<int> AfterFrames(int frames, int value) {
    co_await DelayFrame(frames);
    co_return value;
}

// The message is taken by value so that it lives in the coroutine frame across the wait.
Task<void> ThrowsAfterAFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

TEST(Task, StartsEagerlyAndCompletesSynchronouslyWithoutSuspension) {
    int steps = 0;
    auto body = [](int* counter) -> Task<int> {
        ++*counter;
        co_return 7;
    };
    Task<int> task = body(&steps);
    EXPECT_EQ(steps, 1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 7);
}

TEST(Task, AwaitingACompletedTaskContinuesSynchronously) {
    auto outer = []() -> Task<int> {
        int a = co_await Immediate(2);
        int b = co_await Immediate(3);
        co_return a + b;
    };
    Task<int> task = outer();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 5);
}

TEST(Task, ExceptionReachesTheAwaiterAcrossASuspension) {
    SteppedLoop loop;
    auto outer = []() -> Task<std::string> {
        try {
            // The throw comes one frame later, when outer is already suspended; it surfaces from
            // this co_await, inside the try, so outer ends with a value and is not faulted.
            co_await ThrowsAfterAFrame("boom");
        } catch (const std::runtime_error& e) {
            co_return std::string("caught ") + e.what();
        }
        co_return std::string("not thrown");
    };
    Task<std::string> task = outer();
    EXPECT_FALSE(task.IsCompleted());
    loop.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), "caught boom");
}

TEST(Task, UnawaitedFailureIsRethrownByGetResult) {
    Task<void> task = FromException(std::make_exception_ptr(std::logic_error("bad")));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::logic_error);
}

TEST(Task, LongLoopOverCompletedChildrenKeepsTheStackFlat) {
    auto loop = []() -> Task<long> {
        long sum = 0;
        // If each completed child resumed its parent through a nested call, the stack would deepen
        // with each of the 200000 rounds.
        for (int i = 0; i < 200000; ++i) {
            int value = co_await Immediate(1);
            sum += value;
        }
        co_return sum;
    };
    Task<long> task = loop();
    EXPECT_EQ(task.GetResult(), 200000);
}

// Takes a pointer so that several callers can await the very same task object.
Task<int> AwaitShared(Task<int>* shared) {
    int value = co_await *shared;
    co_return value;
}

TEST(Task, SecondAwaitIsRefusedWhetherTheFirstStillWaitsOrHasFinished) {
    TaskCompletionSource<int> source;
    Task<int> shared = source.GetTask();
    Task<int> first = AwaitShared(&shared);
    // This await is refused during the call, before the source has a result, so its failure can be
    // read while the first is still waiting.
    Task<int> whileWaiting = AwaitShared(&shared);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(FailureOf(whileWaiting), "A task can be awaited only once; this one already has an awaiter");
    source.TrySetResult(5);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.GetResult(), 5) << "the refused await leaves the first one alone";
    // A finished await still counts as the one allowed, even though the result is there.
    Task<int> afterwards = AwaitShared(&shared);
    EXPECT_EQ(FailureOf(afterwards), "A task can be awaited only once; this one already has an awaiter");
}

TEST(Task, DroppedRunningTaskFinishesAndItsFailureIsLoggedButCancellationIsNot) {
    SteppedLoop loop;
    Platform::Testing::ScopedRecordingLogHandler log;
    ThrowsAfterAFrame("dropped").Forget();
    // Both dropped tasks end in the same frame, one by a fault and one by a cancellation, so a
    // single log entry shows that only the fault is reported.
    Forget([]() -> Task<void> {
        co_await NextFrame();
        throw OperationCanceledException();
    }());
    loop.Step();
    const std::vector<std::string> exceptions = log.ExceptionMessages();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0], "dropped");
}

TEST(WhenAll, KeepsInputOrderWhateverTheCompletionOrder) {
    SteppedLoop loop;
    std::vector<Task<int>> tasks;
    // These end in frame 3, in frame 1 and at once, so collecting values as they arrive would give
    // 3, 2, 1 instead of 1, 2, 3.
    tasks.push_back(AfterFrames(3, 1));
    tasks.push_back(AfterFrames(1, 2));
    tasks.push_back(Immediate(3));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    loop.Steps(2);
    EXPECT_FALSE(all.IsCompleted());
    loop.Step();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAll, WaitsForEveryTaskThenRethrowsTheFirstFailureInInputOrder) {
    SteppedLoop loop;
    bool slowFinished = false;
    auto slow = [](bool* flag) -> Task<void> {
        co_await DelayFrame(3);
        *flag = true;
    };
    std::vector<Task<void>> tasks;
    tasks.push_back(slow(&slowFinished));
    tasks.push_back(ThrowsAfterAFrame("second"));
    Task<void> all = WhenAll(std::move(tasks));
    // The fault comes in frame 1 but the slow task needs three frames, so after two WhenAll must
    // still be waiting.
    loop.Steps(2);
    EXPECT_FALSE(all.IsCompleted());
    loop.Step();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_TRUE(slowFinished);
    EXPECT_THROW(all.GetResult(), std::runtime_error);
}

Task<void> CancelledAfterAFrame() {
    co_await NextFrame();
    throw OperationCanceledException();
}

Task<int> CancelledIntAfterAFrame() {
    co_await NextFrame();
    throw OperationCanceledException();
}

Task<int> ThrowsIntAfterFrames(int frames, std::string message) {
    co_await DelayFrame(frames);
    throw std::runtime_error(message);
}

// A cancellation earlier in the list must not hide a later fault: the fault is what
// gets logged.
TEST(WhenAll, AFaultWinsOverAnEarlierCancellation) {
    SteppedLoop loop;
    std::vector<Task<void>> voids;
    voids.push_back(CancelledAfterAFrame());
    voids.push_back(ThrowsAfterAFrame("void fault"));
    Task<void> allVoid = WhenAll(std::move(voids));
    std::vector<Task<int>> ints;
    ints.push_back(CancelledIntAfterAFrame());
    ints.push_back(ThrowsIntAfterFrames(2, "int fault"));
    // This fault happens first, in frame 1, yet the one in frame 2 is reported because it stands
    // earlier in the list.
    ints.push_back(ThrowsIntAfterFrames(1, "later int fault"));
    Task<std::vector<int>> allInt = WhenAll(std::move(ints));
    loop.Steps(2);
    EXPECT_EQ(FailureOf(allVoid), "void fault");
    EXPECT_EQ(FailureOf(allInt), "int fault") << "the first fault in input order";
}

TEST(WhenAll, OnlyCancellationsEndCancelled) {
    SteppedLoop loop;
    std::vector<Task<void>> tasks;
    tasks.push_back(CompletedTask());
    tasks.push_back(CancelledAfterAFrame());
    Task<void> all = WhenAll(std::move(tasks));
    loop.Step();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_TRUE(all.IsCanceled());
}

TEST(WhenAny, GivesTheIndexOfTheFirstToComplete) {
    SteppedLoop loop;
    std::vector<Task<int>> tasks;
    tasks.push_back(AfterFrames(5, 1));
    tasks.push_back(AfterFrames(2, 2));
    Task<std::size_t> any = WhenAny(std::move(tasks));
    loop.Steps(2);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1u);
    // Steps beyond frame 5, when the slower wait is due, so that its end comes after the WhenAny
    // task has completed.
    loop.Steps(5);
}

TEST(WhenAny, EmptyListIsAnArgumentError) {
    // The call itself does not throw: the error stays in the returned task until GetResult.
    Task<std::size_t> any = WhenAny(std::vector<Task<int>>{});
    ASSERT_TRUE(any.IsFaulted());
    EXPECT_FALSE(any.IsCanceled());
    EXPECT_THROW(any.GetResult(), std::invalid_argument);
}

TEST(TaskCompletionSource, ResumesEveryWaiterOnceAndIgnoresLaterCompletions) {
    TaskCompletionSource<int> source;
    auto waiter = [](Task<int> task) -> Task<int> {
        int value = co_await task;
        co_return value * 2;
    };
    // Each GetTask call serves one waiter, so two coroutines can wait on one source without
    // breaking the single-await rule.
    Task<int> first = waiter(source.GetTask());
    Task<int> second = waiter(source.GetTask());
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(21));
    // The refused second value changes nothing: both waiters double 21 to 42, and 5 would have
    // given 10.
    EXPECT_FALSE(source.TrySetResult(5));
    EXPECT_EQ(first.GetResult(), 42);
    EXPECT_EQ(second.GetResult(), 42);
}

TEST(TaskCompletionSource, DroppingAnUncompletedSourceCancelsItsWaiters) {
    Task<void> waiting;
    {
        TaskCompletionSource<> source;
        waiting = source.GetTask();
    }
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(waiting.IsCanceled());
}

// Each link waits on one source and completes the next; completing the first runs the
// whole chain before TrySetResult returns, on a stack that does not grow with it.
Task<void> Relay(TaskCompletionSource<int>* in, TaskCompletionSource<int>* out) {
    // Relay runs up to its await at the call, so all links are already waiting when the first
    // source is completed.
    Task<int> waiting = in->GetTask();
    int value = co_await waiting;
    out->TrySetResult(value + 1);
}

TEST(TaskCompletionSource, ALongChainOfCompletionsKeepsTheStackFlat) {
    constexpr int Links = 10000;
    // One source more than there are links, as link i writes to source i + 1. The vector is sized
    // once and not resized, which keeps the pointers held by the relays valid.
    std::vector<TaskCompletionSource<int>> sources(Links + 1);
    std::vector<Task<void>> relays;
    relays.reserve(Links);
    for (int i = 0; i < Links; ++i) relays.push_back(Relay(&sources[i], &sources[i + 1]));
    Task<int> end = sources[Links].GetTask();
    // Each link adds 1, so starting from 0 the last source receives 10000, the number of links. No
    // loop is stepped: the chain has to finish inside this call.
    sources[0].TrySetResult(0);
    ASSERT_TRUE(end.IsCompleted());
    EXPECT_EQ(end.GetResult(), Links);
}

}  // namespace
}  // namespace Platform::Async
