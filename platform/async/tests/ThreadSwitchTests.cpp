#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "Platform/Async/Async.h"
#include "Platform/Async/PlayerLoopOptions.h"
#include "Platform/Testing/FrameStepping.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedLoop.h"

namespace Platform::Async {
namespace {

using Platform::Testing::SteppedLoop;

// Work moves to the pool and its result comes back through the main-thread queue; the
// test waits by stepping frames until the queue has delivered it (no sleeps).
TEST(ThreadSwitch, PoolWorkReturnsToTheMainThreadThroughTheFrameQueue) {
    SteppedLoop loop;
    const auto mainId = std::this_thread::get_id();
    auto work = [](std::thread::id main) -> Task<bool> {
        co_await SwitchToThreadPool();
        const bool offMain = std::this_thread::get_id() != main;
        co_await SwitchToMainThread();
        co_return offMain&& std::this_thread::get_id() == main;
    };
    Task<bool> task = work(mainId);
    ASSERT_TRUE(loop.PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.GetResult());
}

TEST(ThreadSwitch, SwitchToMainThreadOnTheMainThreadContinuesAtOnce) {
    SteppedLoop loop;
    Task<void> task = []() -> Task<void> { co_await SwitchToMainThread(); }();
    EXPECT_TRUE(task.IsCompleted());
}

// A worker still running when shutdown begins sees it (the flag is read off the main
// thread), and the work it then hands back runs as the shutdown drains the queues.
TEST(ThreadSwitch, WorkerRunningAtShutdownSeesItAndItsWayBackStillRuns) {
    SteppedLoop loop;
    std::atomic<bool> onPool{false};
    auto work = [](std::atomic<bool>* running) -> Task<bool> {
        co_await SwitchToThreadPool();
        *running = true;
        const PlayerLoop& current = PlayerLoop::Require();
        while (!current.IsShuttingDown()) std::this_thread::yield();
        co_await SwitchToMainThread();
        co_return true;
    };
    Task<bool> task = work(&onPool);
    while (!onPool) std::this_thread::yield();
    loop.Loop().Shutdown();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
}

// Clean-up that runs once its wait has ended cancelled: a round trip through the pool,
// noting where each half ran.
struct CleanUpRecord {
    bool onPool = false;
    bool backOnMain = false;
};

Task<void> CleansUpThroughThePool(CleanUpRecord* record, std::thread::id main, bool waitFirst) {
    if (waitFirst) {
        try {
            co_await Delay(100.0);
        } catch (const OperationCanceledException&) {}
    }
    co_await SwitchToThreadPool();
    record->onPool = std::this_thread::get_id() != main;
    co_await SwitchToMainThread();
    record->backOnMain = std::this_thread::get_id() == main;
}

// The pool takes clean-up work for as long as the loop shuts down, and the shutdown
// waits for it and for its way back, whether the shutdown ended its wait or the
// clean-up began between the shutdown's steps.
TEST(ThreadSwitch, CleanUpThatSwitchesToThePoolDuringShutdownRunsThereAndBack) {
    const struct {
        const char* name;
        bool waitFirst;  // else started after the first shutdown step returned
    } cases[] = {{"its wait ended cancelled by the shutdown", true}, {"begun between the shutdown's steps", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CleanUpRecord record;
        Task<void> cleanUp;
        {
            SteppedLoop loop;
            if (c.waitFirst) {
                cleanUp = CleansUpThroughThePool(&record, std::this_thread::get_id(), true);
                loop.Step();
            } else {
                loop.Loop().Shutdown();
                cleanUp = CleansUpThroughThePool(&record, std::this_thread::get_id(), false);
            }
        }
        ASSERT_TRUE(cleanUp.IsCompleted());
        EXPECT_TRUE(cleanUp.IsCompletedSuccessfully());
        EXPECT_TRUE(record.onPool);
        EXPECT_TRUE(record.backOnMain);
    }
}

// Once the grace time has passed the pool is closed: a switch ends cancelled on the
// calling thread, and no pool is made anew with no loop to come back to.
TEST(ThreadSwitch, SwitchAfterTheShutdownsGraceTimeEndsCancelledOnTheCallingThread) {
    SteppedLoop loop;
    loop.Loop().Shutdown();
    loop.Step(PlayerLoopOptions{}.ShutdownGraceSeconds);
    auto afterGrace = [](std::thread::id main) -> Task<bool> {
        try {
            co_await SwitchToThreadPool();
        } catch (const OperationCanceledException&) {
            co_return std::this_thread::get_id() == main;
        }
        co_return false;
    };
    Task<bool> task = afterGrace(std::this_thread::get_id());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult()) << "cancelled on the calling thread";
}

// Work that never ends cannot hold the exit: once the grace time has passed the loop
// goes without it and says so; the worker runs on by itself until the work lets go.
TEST(ThreadSwitch, PoolWorkStillRunningWhenTheGraceTimeRunsOutIsLeftBehindAndLogged) {
    Platform::Testing::ScopedRecordingLogHandler log;
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto stuck = [](std::shared_ptr<std::atomic<bool>> letGo) -> Task<void> {
        co_await SwitchToThreadPool();
        while (!*letGo) std::this_thread::yield();
    };
    Task<void> task;
    {
        SteppedLoop loop;
        loop.Loop().Shutdown();
        task = stuck(release);
        loop.Step(PlayerLoopOptions{}.ShutdownGraceSeconds);
    }
    EXPECT_TRUE(log.Contains(Log::LogType::Error, "Shutdown: 1 item(s) of work on the thread pool did not end"));
    EXPECT_FALSE(task.IsCompleted());
    *release = true;
    const auto guard = std::chrono::steady_clock::now() + Platform::Testing::PumpGuard;
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < guard) std::this_thread::yield();
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << "the left worker still ran the work to its end";
}

}  // namespace
}  // namespace Platform::Async
