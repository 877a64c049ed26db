/*
 * Checks when coroutines that wait on frames, time, a condition or an owner's life resume, using a
 * loop stepped by hand. A coroutine runs at the call up to its first wait, so a test builds the
 * loop, starts its tasks, then steps frames and reads the task state between steps. A wait here
 * ends normally, with the exception its condition threw, or cancelled by the loop's shutdown or
 * the end of its owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/Async.h"
#include "Platform/Testing/SteppedLoop.h"
#include "Platform/Testing/TaskFailure.h"

namespace Platform::Async {
namespace {

using Platform::Testing::SteppedLoop;

// Each check reads the caller's bool through a pointer, so the caller can flip it between frames;
// the bool must outlive the wait.
Task<void> WaitUntilTask(const bool& flag) {
    const bool* watched = &flag;
    // Hoisted: g++ 12 may destroy a capturing lambda built inside co_await twice.
    FrameWaitAwaiter wait = WaitUntil([watched] { return *watched; });
    co_await wait;
}

// The coroutine frame gets its own copy of the condition, but whatever the condition captured by
// reference is still shared with the test.
Task<void> WaitUntilCondition(std::function<bool()> condition) {
    FrameWaitAwaiter wait = WaitUntil(std::move(condition));
    co_await wait;
}

TEST(FrameWaits, YieldRunsAtTheNextRunOfThePointAndNextFrameNeverInThisFrame) {
    std::vector<std::string> trace;
    SteppedLoop loop;
    // Started from inside Initialization of frame 1.
    loop.Loop().Post(PlayerLoopTiming::Initialization, [&] {
        // The trace goes in as a parameter, which the coroutine frame keeps; captures would live
        // in the temporary closure, gone once this statement ends.
        Forget([](std::vector<std::string>* t) -> Task<void> {
            co_await Yield(PlayerLoopTiming::Update);
            t->push_back("yield@" + std::to_string(PlayerLoop::Require().Clock().FrameCount()));
        }(&trace));
        Forget([](std::vector<std::string>* t) -> Task<void> {
            co_await NextFrame(PlayerLoopTiming::Update);
            t->push_back("next@" + std::to_string(PlayerLoop::Require().Clock().FrameCount()));
        }(&trace));
    });
    loop.Steps(3);
    // Both start before the Update of frame 1: the yield takes that Update and notes 1, while
    // NextFrame passes it over and resumes in frame 2.
    EXPECT_EQ(trace, (std::vector<std::string>{"yield@1", "next@2"}));
}

TEST(FrameWaits, EndOfFrameRunsAfterEveryOtherPoint) {
    std::vector<std::string> trace;
    SteppedLoop loop;
    Forget([](std::vector<std::string>* t) -> Task<void> {
        co_await DelayFrame(2, PlayerLoopTiming::LastPostLateUpdate);
        t->push_back("end");
    }(&trace));
    loop.Loop().AddAction(PlayerLoopTiming::PostLateUpdate, [&] {
        trace.push_back("late");
        return true;
    });
    loop.Steps(2);
    // The wait is due in frame 2, and "end" still comes after that frame's "late".
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "late", "end"}));
}

TEST(FrameWaits, ScaledDelayStandsStillAtTimeScaleZeroWhileRealtimeRuns) {
    SteppedLoop loop;
    auto wait = [](DelayType type) -> Task<void> { co_await Delay(1.0, type, PlayerLoopTiming::Update, {}); };
    Task<void> scaled = wait(DelayType::DeltaTime);
    Task<void> unscaled = wait(DelayType::UnscaledDeltaTime);
    Task<void> real = wait(DelayType::Realtime);
    loop.TimeScale = 0.0;
    // Eleven steps give 1.1 s unscaled and 0 s scaled. Ten would fall short, since ten additions
    // of 0.1 in double sum to just under 1.0.
    loop.Steps(11, 0.1);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_TRUE(real.IsCompleted());
    loop.TimeScale = 2.0;
    // At scale 2 each step adds 0.2 s of scaled time, so six steps give 1.2 s, past the 1.0 s
    // asked for.
    loop.Steps(6, 0.1);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST(FrameWaits, DelayCompletesOnTheFrameItsTimeIsReached) {
    SteppedLoop loop;
    Task<void> task = []() -> Task<void> { co_await Delay(0.5); }();
    // Four steps reach about 0.4 s and the fifth reaches 0.5 s, so the wait must end in the fifth
    // frame and not one later.
    loop.Steps(4, 0.1);
    EXPECT_FALSE(task.IsCompleted());
    loop.Step(0.1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(FrameWaits, WaitUntilChecksOnceAtStartThenEachFrame) {
    SteppedLoop loop;
    bool flag = true;
    Task<void> immediate = WaitUntilTask(flag);
    EXPECT_TRUE(immediate.IsCompleted());
    flag = false;
    Task<void> later = WaitUntilTask(flag);
    loop.Steps(3);
    EXPECT_FALSE(later.IsCompleted());
    flag = true;
    loop.Step();
    EXPECT_TRUE(later.IsCompleted());
}

TEST(FrameWaits, ConditionThrowingOnALaterFrameFaultsTheWait) {
    SteppedLoop loop;
    int checks = 0;
    auto condition = [&checks]() -> bool {
        // The first check comes at the start and the second in the first step, so the third, which
        // throws, falls in the second step.
        if (++checks == 3) throw std::runtime_error("condition broke");
        return false;
    };
    Task<void> task = WaitUntilCondition(condition);
    loop.Step();
    EXPECT_FALSE(task.IsCompleted());
    loop.Step();
    ASSERT_TRUE(task.IsCompleted()) << "the wait ends on the frame its condition throws";
    EXPECT_EQ(Platform::Testing::FailureOf(task), "condition broke");
}

TEST(FrameWaits, ShutdownCancelsPendingWaits) {
    // Declared outside the block so that the task can still be read after the loop is destroyed.
    Task<void> pending;
    {
        SteppedLoop loop;
        pending = []() -> Task<void> { co_await Delay(100.0); }();
        loop.Step();
    }
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_TRUE(pending.IsCanceled());
}

// An owner whose life the test ends by hand.
class Owner final : public ICoroutineOwner {
public:
    CancellationToken GetLifetimeToken() const override { return _life.Token(); }
    void End() { _life.Cancel(); }

    Task<void> WaitAsMember(int* wakes) {
        co_await DelayFrame(3);
        ++*wakes;
    }

private:
    CancellationTokenSource _life;
};

Task<void> WaitWithOwnerFirst(Owner* owner, int* wakes) {
    co_await DelayFrame(3);
    if (owner) ++*wakes;
}
Task<void> WaitWithOwnerReferenceFirst(const Owner& owner, int* wakes) {
    const Owner* address = &owner;  // read before the wait only
    co_await DelayFrame(3);
    if (address) ++*wakes;
}
Task<void> WaitWithOwnerSecond(int* wakes, Owner* owner) {
    co_await DelayFrame(3);
    if (owner) ++*wakes;
}

// A coroutine is bound to the owner it belongs to (its object, or its first parameter)
// and to no other: the bound wait ends cancelled at the first check after the owner's
// life ended, though it was given no token; while the owner lives it waits as usual.
TEST(FrameWaits, ACoroutineOfAnOwnerEndsItsWaitCancelledWhenTheOwnerEnds) {
    const struct {
        const char* name;
        // The lambdas in the table are not coroutines: they return the task of the function they
        // call, so that function's parameters decide the binding.
        Task<void> (*start)(Owner&, int*);
        bool bound;
    } cases[] = {
        {"member coroutine", [](Owner& owner, int* wakes) { return owner.WaitAsMember(wakes); }, true},
        {"owner as first pointer", [](Owner& owner, int* wakes) { return WaitWithOwnerFirst(&owner, wakes); }, true},
        {"owner as first reference", [](Owner& owner, int* wakes) { return WaitWithOwnerReferenceFirst(owner, wakes); },
         true},
        {"owner as a later parameter", [](Owner& owner, int* wakes) { return WaitWithOwnerSecond(wakes, &owner); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SteppedLoop loop;
        int wakes = 0;
        Owner living;
        Task<void> untouched = c.start(living, &wakes);
        Owner ending;
        Task<void> ended = c.start(ending, &wakes);
        loop.Step();
        ending.End();
        loop.Step();
        // Two frames have passed and the wait needs three, so a task complete here was ended by
        // its owner.
        EXPECT_EQ(ended.IsCompleted(), c.bound) << "ends at the next check, not when its frames are up";
        loop.Steps(3);
        ASSERT_TRUE(untouched.IsCompleted());
        EXPECT_TRUE(untouched.IsCompletedSuccessfully());
        ASSERT_TRUE(ended.IsCompleted());
        EXPECT_EQ(ended.IsCanceled(), c.bound);
        // The living owner's coroutine adds 1; the other adds its own 1 only when it was not
        // bound, which gives 2.
        EXPECT_EQ(wakes, c.bound ? 1 : 2);
    }
}

// A bound coroutine that begins to wait after its owner has gone does not suspend.
TEST(FrameWaits, ABoundWaitBegunAfterTheOwnerEndedEndsCancelledAtOnce) {
    SteppedLoop loop;
    Owner owner;
    owner.End();
    int wakes = 0;
    Task<void> task = owner.WaitAsMember(&wakes);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(loop.Loop().PendingCount(PlayerLoopTiming::Update), 0u);
}

}  // namespace
}  // namespace Platform::Async
