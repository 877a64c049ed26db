#include "Platform/Async/PlayerLoop.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "Platform/Async/ThreadPool.h"
#include "Platform/Log/Debug.h"

namespace Platform::Async {

namespace {

std::atomic<PlayerLoop*> g_current{nullptr};

// A coroutine that swallows the shutdown's cancellation and queues work again is run
// again; the bound keeps a misbehaving one from holding the exit forever. Clean-up that
// goes to the pool and back takes a pass per round trip, a handful at most.
constexpr int MaxShutdownPasses = 64;
// A wait for the pool reads the clock again at least this often: the clock (not the
// wall) says when the grace time is over, and a grace longer than one timed wait can
// hold is waited in slices.
constexpr std::chrono::milliseconds MaxPoolWaitSlice{1000};

}  // namespace

// Moved on by each finished item of pool work and by each action queued during the
// shutdown, so that the shutdown's wait for the pool wakes for either.
class PlayerLoop::ShutdownSignal {
public:
    void Raise() {
        {
            std::lock_guard lock(_mutex);
            ++_epoch;
        }
        _changed.notify_all();
    }
    std::uint64_t Epoch() {
        std::lock_guard lock(_mutex);
        return _epoch;
    }
    // Until a Raise after `seen` was read, or the timeout.
    void WaitFor(std::uint64_t seen, std::chrono::milliseconds timeout) {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, timeout, [this, seen] { return _epoch != seen; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::uint64_t _epoch = 0;
};

PlayerLoop::PlayerLoop(const IFrameClock& clock, PlayerLoopOptions options)
    : _clock(clock),
      _options(options),
      _mainThread(std::this_thread::get_id()),
      _shutdownSignal(std::make_shared<ShutdownSignal>()) {
    // No grace (or none that is a number of seconds): the shutdown does not wait for the pool.
    if (!(_options.ShutdownGraceSeconds > 0)) _options.ShutdownGraceSeconds = 0;
}

PlayerLoop::~PlayerLoop() {
    Close();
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
    // Posted under the lock, so the pool cannot close in between: work either is queued
    // before it closes (and is waited for) or is refused.
    // The deadline is the main thread's: a worker's own switch is caught by the drain.
    const bool graceRunOut = IsMainThread() && GraceRunOut();
    std::lock_guard lock(_poolMutex);
    if (graceRunOut) _poolClosed = true;
    if (_poolClosed) return false;
    if (!_pool) {
        _pool = std::make_unique<ThreadPool>(_options.WorkerThreads, [signal = _shutdownSignal] { signal->Raise(); });
    }
    _pool->Post(std::move(work));
    return true;
}

void PlayerLoop::Shutdown() {
    _shuttingDown.store(true, std::memory_order_release);
    if (!_graceDeadline) _graceDeadline = _clock.RealtimeSinceStartup() + _options.ShutdownGraceSeconds;
    DrainForShutdown();
}

void PlayerLoop::Close() {
    Shutdown();
    {
        std::lock_guard lock(_poolMutex);
        _poolClosed = true;
    }
    // What the pool took before it closed, and what that hands back to the main thread.
    DrainForShutdown();
    ReleasePool();
}

// inputs: the points' queues, the pool's unfinished work, the clock's real time;
// state:  the passes that ran main-thread work, and _graceDeadline;
// output: returns once no point has work left and the pool is idle, after
//         MaxShutdownPasses passes, or, with the pool closed and released (work still
//         on it left behind), once the grace deadline has passed.
void PlayerLoop::DrainForShutdown() {
    int passes = 0;
    while (passes < MaxShutdownPasses) {
        // Read before the queues are looked at: work the pool hands back after this
        // moves the signal on, and an idle pool has nothing left to hand back.
        const std::uint64_t seen = _shutdownSignal->Epoch();
        const bool poolIdle = UnfinishedPoolWork() == 0;
        if (RunPendingTimings()) {
            ++passes;
            continue;
        }
        const double remaining = *_graceDeadline - _clock.RealtimeSinceStartup();
        if (!(remaining > 0)) {
            ReleasePool();
            return;
        }
        if (poolIdle) return;
        const double sliceSeconds = std::min(remaining, std::chrono::duration<double>(MaxPoolWaitSlice).count());
        _shutdownSignal->WaitFor(
            seen, std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(sliceSeconds)));
    }
}

bool PlayerLoop::GraceRunOut() const { return _graceDeadline && _clock.RealtimeSinceStartup() >= *_graceDeadline; }

std::size_t PlayerLoop::UnfinishedPoolWork() {
    std::lock_guard lock(_poolMutex);
    return _pool ? _pool->Unfinished() : 0;
}

void PlayerLoop::ReleasePool() {
    std::unique_ptr<ThreadPool> pool;
    {
        std::lock_guard lock(_poolMutex);
        _poolClosed = true;
        pool = std::move(_pool);
    }
    if (!pool) return;
    // Destroyed outside the lock: a worker still finishing may ask for the pool.
    if (const std::size_t unfinished = pool->Unfinished(); unfinished > 0) {
        std::ostringstream message;
        message << "Shutdown: " << unfinished << " item(s) of work on the thread pool did not end within the "
                << _options.ShutdownGraceSeconds << " s of grace; they are left running";
        Log::Debug::LogError(message.str());
        pool->Abandon();
    }
}

bool PlayerLoop::RunPendingTimings() {
    bool any = false;
    for (PlayerLoopTiming timing : AllPlayerLoopTimings) {
        if (PendingCount(timing) == 0) continue;
        any = true;
        RunTiming(timing);
    }
    return any;
}

void PlayerLoop::AddAction(PlayerLoopTiming timing, Action action) {
    Queue& queue = _queues[static_cast<std::size_t>(timing)];
    {
        std::lock_guard lock(queue.mutex);
        queue.incoming.push_back(std::move(action));
    }
    // A shutdown waiting for the pool runs what the pool hands back as it arrives.
    if (IsShuttingDown()) _shutdownSignal->Raise();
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
    // The kept actions' storage is taken and handed back, and those kept are closed up
    // in place: a frame of idle waits allocates nothing.
    std::vector<Action> batch;
    {
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.running);
        for (auto& action : queue.incoming) batch.push_back(std::move(action));
        queue.incoming.clear();
    }
    _currentTiming = timing;
    _running = true;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < batch.size(); ++index) {
        bool again = false;
        try {
            again = batch[index]();
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
        // At shutdown every action gets one last run (waits resume cancelled) and is dropped.
        if (again && !_shuttingDown) {
            if (kept != index) batch[kept] = std::move(batch[index]);
            ++kept;
        }
    }
    batch.erase(batch.begin() + static_cast<std::ptrdiff_t>(kept), batch.end());
    _running = false;
    // Kept actions run next time before anything queued meanwhile (that is in incoming).
    std::lock_guard lock(queue.mutex);
    queue.running = std::move(batch);
}

}  // namespace Platform::Async
