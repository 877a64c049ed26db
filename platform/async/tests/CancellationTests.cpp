/*
 * Exercises cancellation from a bare token up to a chain of coroutines. The first tests cancel a
 * source directly and record in a vector which callbacks ran and in what order, including disposal
 * from inside a callback; another disposes from a second thread. Others check how callback
 * failures are gathered, how linked sources follow their parents, and which exceptions count as
 * cancellations. The last two run coroutines under a SteppedLoop, one of them stepped by hand to
 * the middle of a delay.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Async/AggregateException.h"
#include "Platform/Async/Async.h"
#include "Platform/Testing/SteppedLoop.h"

namespace Platform::Async {
namespace {

using Platform::Testing::SteppedLoop;

TEST(CancellationToken, DefaultTokenCannotBeCancelled) {
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
}

TEST(CancellationToken, RegistrationsRunOnceInOrderAndDisposedOnesNever) {
    CancellationTokenSource source;
    std::vector<int> calls;
    auto first = source.Token().Register([&] { calls.push_back(1); });
    auto removed = source.Token().Register([&] { calls.push_back(2); });
    auto third = source.Token().Register([&] { calls.push_back(3); });
    // Takes the entry out of the map before Cancel, so 2 is missing below. The second Cancel
    // returns early because the flag is already set.
    removed.Dispose();
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    // Register runs the callback itself, on this thread, and returns an empty registration.
    auto late = source.Token().Register([&] { calls.push_back(4); });
    EXPECT_EQ(calls.back(), 4) << "registering on a cancelled token runs at once";
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledException);
}

// An object that holds registrations and is freed by a callback that runs before
// them: its callbacks must not run once it is gone.
struct RegistrationOwner {
    // Its callback is the one that frees this object.
    CancellationTokenRegistration own;
    // Registered after own, so its turn would come once the object is gone.
    CancellationTokenRegistration later;
    std::vector<int>* calls = nullptr;
};

TEST(CancellationToken, RegistrationDisposedByAnEarlierCallbackNeverRuns) {
    CancellationTokenSource source;
    std::vector<int> calls;
    auto owner = std::make_unique<RegistrationOwner>();
    owner->calls = &calls;
    RegistrationOwner* raw = owner.get();
    // Its own registration is disposed from inside its callback: that must not wait on itself.
    raw->own = source.Token().Register([&owner, raw] {
        raw->calls->push_back(1);
        // Frees both registrations in mid-cancel. The entry of own has already left the map and
        // runs on this very thread, so its disposal returns without waiting; the entry of later is
        // still in the map and is erased. Nothing may use raw after this.
        owner.reset();
    });
    raw->later = source.Token().Register([raw] { raw->calls->push_back(2); });
    auto last = source.Token().Register([&calls] { calls.push_back(3); });
    source.Cancel();
    EXPECT_EQ(owner, nullptr);
    // The 3 shows that the cancel carried on after the owner was freed.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

// Bounds how long the callback below gives a broken Dispose to return early; a sound
// Dispose blocks for all of it. It only decides how quickly the fault shows.
constexpr auto EarlyReturnWindow = std::chrono::milliseconds(50);

TEST(CancellationToken, DisposeOnAnotherThreadWaitsForTheRunningCallback) {
    CancellationTokenSource source;
    std::atomic<bool> started{false}, disposeReturned{false}, callbackFinished{false};
    auto registration = std::make_unique<CancellationTokenRegistration>(source.Token().Register([&] {
        started = true;
        const auto until = std::chrono::steady_clock::now() + EarlyReturnWindow;
        while (!disposeReturned && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        callbackFinished = true;
    }));
    std::thread canceller([&] { source.Cancel(); });
    while (!started) std::this_thread::yield();
    // The callback has started, so its entry is out of the map and Dispose has to wait until
    // runningId no longer matches.
    registration->Dispose();
    // Read before disposeReturned is set: setting it lets the callback finish, and a later read
    // could then hide an early return.
    const bool finishedWhenDisposeReturned = callbackFinished;
    disposeReturned = true;
    canceller.join();
    EXPECT_TRUE(finishedWhenDisposeReturned);
}

// A throwing callback does not stop those after it: the failures are collected and thrown as one
// exception after the last callback.
TEST(CancellationToken, EveryCallbackRunsAndTheirFailuresAreRaisedTogether) {
    CancellationTokenSource source;
    std::vector<int> calls;
    auto first = source.Token().Register([&] {
        calls.push_back(1);
        throw std::runtime_error("first");
    });
    auto second = source.Token().Register([&] {
        calls.push_back(2);
        throw std::logic_error("second");
    });
    auto third = source.Token().Register([&] { calls.push_back(3); });
    try {
        source.Cancel();
        ADD_FAILURE() << "Cancel did not raise the callbacks' failures";
    } catch (const AggregateException& failures) {
        ASSERT_EQ(failures.InnerExceptions().size(), 2u);
        EXPECT_THROW(std::rethrow_exception(failures.InnerExceptions()[0]), std::runtime_error);
        EXPECT_THROW(std::rethrow_exception(failures.InnerExceptions()[1]), std::logic_error);
        // Each message is added in brackets in callback order; the third callback did not throw
        // and adds nothing.
        EXPECT_STREQ(failures.what(), "One or more errors occurred. (first) (second)");
    }
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    // The flag is set before the callbacks run, so their failures do not undo it.
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_NO_THROW(source.Cancel()) << "callbacks run once";
}

// Even a lone failure comes wrapped, so a caller catches the same type however many callbacks
// throw.
TEST(CancellationToken, OneFailingCallbackIsRaisedAsAnAggregateOfOne) {
    CancellationTokenSource source;
    auto failing = source.Token().Register([] { throw std::runtime_error("only"); });
    try {
        source.Cancel();
        ADD_FAILURE() << "Cancel did not raise the callback's failure";
    } catch (const AggregateException& failures) {
        ASSERT_EQ(failures.InnerExceptions().size(), 1u);
        EXPECT_STREQ(failures.what(), "One or more errors occurred. (only)");
    }
}

TEST(CancellationToken, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    // Links run from parent to child only: this cancels the linked source's own state and leaves
    // both parents alone.
    linked.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());
    auto second = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    // One parent is enough. The callback it holds for linked also runs, but that state is already
    // cancelled, so nothing more happens.
    b.Cancel();
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
}

TEST(CancellationToken, DestroyedLinkedSourceDetachesFromItsParent) {
    CancellationTokenSource parent;
    { auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()}); }
    // The links went with the linked source, so no callback is left here to reach its freed state.
    EXPECT_NO_FATAL_FAILURE(parent.Cancel());
}

TEST(TaskCanceledException, IsACancellation) {
    // Recognised by being caught as an OperationCanceledException, so the one type must derive
    // from the other.
    EXPECT_TRUE(IsCancellation(std::make_exception_ptr(TaskCanceledException())));
    EXPECT_FALSE(IsCancellation(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_FALSE(IsCancellation(nullptr));
}

// The text a log line gives a failure: its what(), or the caller's word for one that is
// no std::exception or is missing.
TEST(MessageOf, NamesAFailureOrFallsBackToTheCallersWord) {
    EXPECT_EQ(MessageOf(std::make_exception_ptr(std::runtime_error("disk full"))), "disk full");
    // An int is no std::exception, so the catch-all returns the fallback, here the default one.
    EXPECT_EQ(MessageOf(std::make_exception_ptr(42)), "unknown exception");
    EXPECT_EQ(MessageOf(std::make_exception_ptr(42), "unknown error"), "unknown error");
    EXPECT_EQ(MessageOf(nullptr, "unknown error"), "unknown error");
}

// A chain of coroutines waiting on the stepped clock, cancelled in the middle of a
// delay: the innermost wait throws, every level unwinds, nothing after it runs.
TEST(Cancellation, ChainCancelledInTheMiddleOfADelayUnwindsAtTheNextFrame) {
    SteppedLoop loop;
    std::vector<std::string> trace;
    // The trace and the token are parameters because a coroutine copies those into its frame;
    // captures stay in the lambda object, which must then outlive every suspension.
    auto inner = [](std::vector<std::string>* t, CancellationToken token) -> Task<void> {
        t->push_back("inner waits");
        co_await Delay(10.0, token);
        t->push_back("inner resumed");
    };
    auto outer = [inner](std::vector<std::string>* t, CancellationToken token) -> Task<void> {
        try {
            Task<void> child = inner(t, token);
            co_await child;
            t->push_back("outer after child");
        } catch (const OperationCanceledException&) {
            t->push_back("outer cancelled");
            // Rethrown so that the outer task ends as cancelled too; swallowing it would let the
            // chain complete normally.
            throw;
        }
    };
    CancellationTokenSource source;
    Task<void> chain = outer(&trace, source.Token());
    loop.Steps(60, 0.05);  // three seconds of the ten
    EXPECT_FALSE(chain.IsCompleted());
    source.Cancel();
    EXPECT_FALSE(chain.IsCompleted()) << "the wait notices at its next point";
    // Runs the queued action once: it sees the cancelled token and resumes inner, whose wait
    // throws, and outer then unwinds within the same step.
    loop.Step();
    ASSERT_TRUE(chain.IsCompleted());
    EXPECT_TRUE(chain.IsCanceled());
    EXPECT_EQ(trace, (std::vector<std::string>{"inner waits", "outer cancelled"}));
}

TEST(Cancellation, WaitOnAnAlreadyCancelledTokenThrowsWithoutSuspending) {
    SteppedLoop loop;
    CancellationTokenSource source;
    source.Cancel();
    auto body = [](CancellationToken token) -> Task<void> { co_await NextFrame(PlayerLoopTiming::Update, token); };
    Task<void> task = body(source.Token());
    // No step was made: the body already ran when it was called, and its wait threw at once.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace Platform::Async
