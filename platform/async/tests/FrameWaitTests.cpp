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

Task<void> WaitUntilTask(const bool& flag) {
    const bool* watched = &flag;
    // Hoisted: g++ 12 may destroy a capturing lambda built inside co_await twice.
    FrameWaitAwaiter wait = WaitUntil([watched] { return *watched; });
    co_await wait;
}

Task<void> WaitUntilCondition(std::function<bool()> condition) {
    FrameWaitAwaiter wait = WaitUntil(std::move(condition));
    co_await wait;
}

TEST(FrameWaits, YieldRunsAtTheNextRunOfThePointAndNextFrameNeverInThisFrame) {
    std::vector<std::string> trace;
    SteppedLoop loop;
    // Started from inside Initialization of frame 1.
    loop.Loop().Post(PlayerLoopTiming::Initialization, [&] {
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
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "late", "end"}));
}

TEST(FrameWaits, ScaledDelayStandsStillAtTimeScaleZeroWhileRealtimeRuns) {
    SteppedLoop loop;
    auto wait = [](DelayType type) -> Task<void> { co_await Delay(1.0, type, PlayerLoopTiming::Update, {}); };
    Task<void> scaled = wait(DelayType::DeltaTime);
    Task<void> unscaled = wait(DelayType::UnscaledDeltaTime);
    Task<void> real = wait(DelayType::Realtime);
    loop.TimeScale = 0.0;
    loop.Steps(11, 0.1);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_TRUE(real.IsCompleted());
    loop.TimeScale = 2.0;
    loop.Steps(6, 0.1);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST(FrameWaits, DelayCompletesOnTheFrameItsTimeIsReached) {
    SteppedLoop loop;
    Task<void> task = []() -> Task<void> { co_await Delay(0.5); }();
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
    Task<void> pending;
    {
        SteppedLoop loop;
        pending = []() -> Task<void> { co_await Delay(100.0); }();
        loop.Step();
    }
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_TRUE(pending.IsCanceled());
}

}  // namespace
}  // namespace Platform::Async
