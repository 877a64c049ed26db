#include "Platform/Async/PlayerLoop.h"

#include <atomic>
#include <cassert>
#include <stdexcept>

#include "Platform/Async/ThreadPool.h"
#include "Platform/Log/Debug.h"

namespace Platform::Async {

namespace {
std::atomic<PlayerLoop*> g_current{nullptr};
}

PlayerLoop::PlayerLoop(const IFrameClock& clock, int workerThreads)
    : _clock(clock), _mainThread(std::this_thread::get_id()), _workerThreads(workerThreads) {}

PlayerLoop::~PlayerLoop() {
    Shutdown();
    PlayerLoop* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

PlayerLoop* PlayerLoop::Current() { return g_current.load(); }

PlayerLoop& PlayerLoop::Require() {
    PlayerLoop* loop = Current();
    if (!loop) throw std::logic_error("No frame loop is running");
    return *loop;
}

void PlayerLoop::SetCurrent(PlayerLoop* loop) { g_current.store(loop); }

bool PlayerLoop::TryPostToPool(std::function<void()> work) {
    // Posted under the lock, so Shutdown cannot take the pool away in between: work
    // either is queued before it (and runs as the pool drains) or is refused.
    std::lock_guard lock(_poolMutex);
    if (IsShuttingDown()) return false;
    if (!_pool) _pool = std::make_unique<ThreadPool>(_workerThreads);
    _pool->Post(std::move(work));
    return true;
}

void PlayerLoop::Shutdown() {
    // Every call drains: what the engine's teardown posts after the first call (aborted
    // transfers, disposed services) still runs at the destructor's call.
    {
        std::unique_ptr<ThreadPool> pool;
        {
            std::lock_guard lock(_poolMutex);
            _shuttingDown.store(true, std::memory_order_release);
            pool = std::move(_pool);
        }
        pool.reset();  // runs what was queued; it may post back to the main thread
    }
    // A coroutine that swallows its cancellation and waits again is resumed again;
    // the bound keeps a misbehaving one from holding the exit forever.
    constexpr int MaxShutdownPasses = 64;
    for (int pass = 0; pass < MaxShutdownPasses; ++pass) {
        bool any = false;
        for (PlayerLoopTiming timing : AllPlayerLoopTimings) {
            if (PendingCount(timing) == 0) continue;
            any = true;
            RunTiming(timing);
        }
        if (!any) break;
    }
}

void PlayerLoop::AddAction(PlayerLoopTiming timing, Action action) {
    Queue& queue = _queues[static_cast<std::size_t>(timing)];
    std::lock_guard lock(queue.mutex);
    queue.incoming.push_back(std::move(action));
}

void PlayerLoop::Post(PlayerLoopTiming timing, std::function<void()> work) {
    AddAction(timing, [work = std::move(work)] {
        work();
        return false;
    });
}

std::size_t PlayerLoop::PendingCount(PlayerLoopTiming timing) const {
    const Queue& queue = _queues[static_cast<std::size_t>(timing)];
    std::lock_guard lock(queue.mutex);
    return queue.incoming.size() + queue.running.size();
}

void PlayerLoop::RunTiming(PlayerLoopTiming timing) {
    assert(IsMainThread());
    Queue& queue = _queues[static_cast<std::size_t>(timing)];
    std::vector<Action> batch;
    {
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.running);
        for (auto& action : queue.incoming) batch.push_back(std::move(action));
        queue.incoming.clear();
    }
    _currentTiming = timing;
    _running = true;
    std::vector<Action> keep;
    for (auto& action : batch) {
        bool again = false;
        try {
            again = action();
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
        // At shutdown every action gets one last run (waits resume cancelled) and is dropped.
        if (again && !_shuttingDown) keep.push_back(std::move(action));
    }
    _running = false;
    // Kept actions run next time before anything queued meanwhile (that is in incoming).
    std::lock_guard lock(queue.mutex);
    queue.running = std::move(keep);
}

}  // namespace Platform::Async
