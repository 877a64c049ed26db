#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Async/Fwd.h"
#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoopTiming.h"

namespace Platform::Async {

// The scheduler behind every frame-bound wait. The frame loop calls RunTiming for each
// point of a frame in order; work queued for a point runs the next time that point
// runs. Any thread may queue work; it always runs on the main thread, so this is also
// the queue through which worker threads hand results back.
class PlayerLoop {
public:
    // Returns true to run again at the same point of the next frame.
    using Action = std::function<bool()>;

    explicit PlayerLoop(const IFrameClock& clock, int workerThreads = 2);
    ~PlayerLoop();
    PlayerLoop(const PlayerLoop&) = delete;
    PlayerLoop& operator=(const PlayerLoop&) = delete;

    // The loop of the running engine; the engine installs itself and clears it.
    static PlayerLoop* Current();
    static PlayerLoop& Require();
    static void SetCurrent(PlayerLoop* loop);

    void AddAction(PlayerLoopTiming timing, Action action);
    void Post(PlayerLoopTiming timing, std::function<void()> work);

    // Runs what is queued for the point; what that work queues for the same point waits
    // for the next frame.
    void RunTiming(PlayerLoopTiming timing);

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }
    const IFrameClock& Clock() const { return _clock; }
    // Queues work on a worker thread of the loop's pool, made on first use. False, with
    // nothing queued, once shutdown has begun: no pool is made anew then.
    bool TryPostToPool(std::function<void()> work);
    // The point currently running, or none between points.
    const PlayerLoopTiming* CurrentTiming() const { return _running ? &_currentTiming : nullptr; }
    std::size_t PendingCount(PlayerLoopTiming timing) const;

    // Ends every pending wait: waits resume with OperationCanceledException, queued
    // main-thread work runs. Called by the destructor; the engine calls it first so
    // that coroutines unwind while the services they touch still exist. Each call
    // drains what was queued since the last one.
    void Shutdown();
    // Any thread may ask (a wait or a switch checks it on a worker).
    bool IsShuttingDown() const { return _shuttingDown.load(std::memory_order_acquire); }

private:
    struct Queue {
        mutable std::mutex mutex;
        std::vector<Action> incoming;
        std::vector<Action> running;
    };

    const IFrameClock& _clock;
    std::thread::id _mainThread;
    std::array<Queue, AllPlayerLoopTimings.size()> _queues;
    std::unique_ptr<ThreadPool> _pool;
    int _workerThreads;
    // Guards _pool, and orders the shutdown flag against posts to the pool.
    std::mutex _poolMutex;
    PlayerLoopTiming _currentTiming = PlayerLoopTiming::Initialization;
    bool _running = false;
    std::atomic<bool> _shuttingDown{false};
};

}  // namespace Platform::Async
