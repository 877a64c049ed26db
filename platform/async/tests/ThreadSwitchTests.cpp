#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Platform/Async/Async.h"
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

// A coroutine that swallows the shutdown's cancellation and then asks for the pool
// must end cancelled there, not on a pool made anew with no loop to come back to.
Task<void> SwitchesAfterItsWaitIsCancelled() {
    try {
        co_await Delay(100.0);
    } catch (const OperationCanceledException&) {}
    co_await SwitchToThreadPool();
    co_await SwitchToMainThread();
}

TEST(ThreadSwitch, SwitchDuringOrAfterShutdownEndsCancelled) {
    Task<void> duringShutdown;
    {
        SteppedLoop loop;
        duringShutdown = SwitchesAfterItsWaitIsCancelled();
        loop.Step();
    }
    ASSERT_TRUE(duringShutdown.IsCompleted());
    EXPECT_TRUE(duringShutdown.IsCanceled());

    SteppedLoop loop;
    loop.Loop().Shutdown();
    const auto mainId = std::this_thread::get_id();
    auto afterShutdown = [](std::thread::id main) -> Task<bool> {
        try {
            co_await SwitchToThreadPool();
        } catch (const OperationCanceledException&) {
            co_return std::this_thread::get_id() == main;
        }
        co_return false;
    };
    Task<bool> task = afterShutdown(mainId);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult()) << "cancelled on the calling thread";
}

}  // namespace
}  // namespace Platform::Async
