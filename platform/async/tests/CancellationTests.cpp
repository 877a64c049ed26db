#include <gtest/gtest.h>

#include <vector>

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
    removed.Dispose();
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    auto late = source.Token().Register([&] { calls.push_back(4); });
    EXPECT_EQ(calls.back(), 4) << "registering on a cancelled token runs at once";
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationToken, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    linked.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());
    auto second = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    b.Cancel();
    EXPECT_TRUE(second.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
}

TEST(CancellationToken, DestroyedLinkedSourceDetachesFromItsParent) {
    CancellationTokenSource parent;
    { auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()}); }
    EXPECT_NO_FATAL_FAILURE(parent.Cancel());
}

TEST(TaskCanceledException, IsACancellation) {
    EXPECT_TRUE(IsCancellation(std::make_exception_ptr(TaskCanceledException())));
    EXPECT_FALSE(IsCancellation(std::make_exception_ptr(std::runtime_error("x"))));
}

// A chain of coroutines waiting on the stepped clock, cancelled in the middle of a
// delay: the innermost wait throws, every level unwinds, nothing after it runs.
TEST(Cancellation, ChainCancelledInTheMiddleOfADelayUnwindsAtTheNextFrame) {
    SteppedLoop loop;
    std::vector<std::string> trace;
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
            throw;
        }
    };
    CancellationTokenSource source;
    Task<void> chain = outer(&trace, source.Token());
    loop.Steps(60, 0.05);  // three seconds of the ten
    EXPECT_FALSE(chain.IsCompleted());
    source.Cancel();
    EXPECT_FALSE(chain.IsCompleted()) << "the wait notices at its next point";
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
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace Platform::Async
