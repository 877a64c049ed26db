/*
 * Checks that two steppers, one around a player loop and one around an engine, run exactly the
 * frames asked for. One table drives StepUntil on both, holding them to the same contract: look at
 * the condition before the first frame and after each one, and give up at the bound. The other
 * tests cover the engine's options and clock, and work posted from a second thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Time.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Testing/SteppedLoop.h"

namespace Platform::Testing {
namespace {

// StepUntil on either stepper: the frames it ran and what it returned.
struct StepUntilCase {
    const char* Name;
    int HoldsFromFrame;  // the condition holds once this many frames ran
    int MaxFrames;
    bool Held;
    long long FramesRun;
};

// With a bound of 5, a condition that holds at frame 5 still counts as held, while one that needs
// frame 6 returns false after 5 frames.
const StepUntilCase StepUntilCases[] = {
    {"already holding: no frame", 0, 5, true, 0},
    {"holds within the bound: stops there", 3, 5, true, 3},
    {"holds at the last frame allowed", 5, 5, true, 5},
    {"never within the bound: exactly the bound", 6, 5, false, 5},
};

TEST(SteppedLoop, StepUntilRunsFramesOnlyUntilTheConditionHoldsOrTheBound) {
    for (const StepUntilCase& c : StepUntilCases) {
        SCOPED_TRACE(c.Name);
        SteppedLoop loop;
        const bool held = loop.StepUntil([&] { return loop.FrameCount() >= c.HoldsFromFrame; }, c.MaxFrames, 0.5);
        EXPECT_EQ(held, c.Held);
        EXPECT_EQ(loop.FrameCount(), c.FramesRun);
        EXPECT_DOUBLE_EQ(loop.Time(), 0.5 * static_cast<double>(c.FramesRun));
    }
}

TEST(SteppedEngine, StepUntilRunsFramesOnlyUntilTheConditionHoldsOrTheBound) {
    for (const StepUntilCase& c : StepUntilCases) {
        SCOPED_TRACE(c.Name);
        // A new engine per case, because the condition reads the static frame count and each case
        // counts from 0.
        SteppedEngine engine;
        const bool held = engine.StepUntil([&] { return Engine::Time::FrameCount() >= c.HoldsFromFrame; }, c.MaxFrames);
        EXPECT_EQ(held, c.Held);
        EXPECT_EQ(Engine::Time::FrameCount(), c.FramesRun);
    }
}

TEST(SteppedEngine, KeepsTheCallersOptionsButDrivesItsOwnClock) {
    Engine::EngineOptions options;
    options.BatchMode = true;
    options.FixedDeltaTime = 0.125;
    SteppedEngine engine(options);
    EXPECT_TRUE(engine.Get().Options().BatchMode);
    EXPECT_EQ(engine.Get().Options().FixedDeltaTime, 0.125);
    EXPECT_EQ(engine.Get().Options().Clock, &engine.Clock());
    engine.Steps(3, 0.25);
    EXPECT_DOUBLE_EQ(engine.Clock().Now(), 0.75);
    EXPECT_EQ(Async::PlayerLoop::Current(), &engine.Get().Loop());
}

TEST(SteppedLoop, PumpUntilStepsUntilAnotherThreadsWorkHasArrived) {
    SteppedLoop loop;
    std::atomic<bool> arrived{false};
    // The worker only posts; the flag is set when a stepped frame runs the Update timing, however
    // late the post arrives.
    std::thread worker([&] {
        Async::PlayerLoop& target = loop.Loop();
        target.Post(Async::PlayerLoopTiming::Update, [&] { arrived = true; });
    });
    EXPECT_TRUE(loop.PumpUntil([&] { return arrived.load(); }));
    // Joined before loop is destroyed, since the worker holds it by reference.
    worker.join();
}

}  // namespace
}  // namespace Platform::Testing
