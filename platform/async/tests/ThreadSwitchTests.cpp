#include <gtest/gtest.h>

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
        co_return offMain && std::this_thread::get_id() == main;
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

}  // namespace
}  // namespace Platform::Async
