#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Platform/Async/Fwd.h"
#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/PlayerLoopOptions.h"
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

    explicit PlayerLoop(const IFrameClock& clock, PlayerLoopOptions options = {});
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
    // Queues work on a worker thread of the loop's pool, made on first use (also during
    // the shutdown). False, with nothing queued, once the pool is closed (Close, or the
    // shutdown's grace time ran out, as the main thread sees it): no pool is made anew
    // then.
    bool TryPostToPool(std::function<void()> work);
    // The point currently running, or none between points.
    const PlayerLoopTiming* CurrentTiming() const { return _running ? &_currentTiming : nullptr; }
    std::size_t PendingCount(PlayerLoopTiming timing) const;

    // Ends every pending wait: waits resume with OperationCanceledException, queued
    // main-thread work runs, and the pool's work (clean-up that the cancelled waits
    // switched there) is waited for together with what it hands back, until both are
    // idle or ShutdownGraceSeconds of real time have passed since the first call. The
    // pool stays open, so a later step of the owner's teardown may still use it. The
    // engine calls it first so that coroutines unwind while the services they touch
    // still exist. Each call drains what was queued since the last one.
    void Shutdown();
    // The last shutdown step, while the loop is still current: Shutdown, then the pool
    // is closed (a later switch to it ends cancelled), the work it had taken runs to its
    // end within the grace time, and its workers are joined; a worker still busy when
    // the grace time has run out is left behind, with a log line. Called by the
    // destructor; calling it again does nothing more than Shutdown.
    void Close();
    // Any thread may ask (a wait or a switch checks it on a worker).
    bool IsShuttingDown() const { return _shuttingDown.load(std::memory_order_acquire); }

private:
    struct Queue {
        mutable std::mutex mutex;
        std::vector<Action> incoming;
        std::vector<Action> running;
    };
    class ShutdownSignal;

    // One run of every point that has work; false when none had any.
    bool RunPendingTimings();
    void DrainForShutdown();
    // Main thread only: the shutdown began and its grace time has passed.
    bool GraceRunOut() const;
    std::size_t UnfinishedPoolWork();
    // Closes the pool and destroys it; workers still busy are left behind, logged.
    void ReleasePool();

    const IFrameClock& _clock;
    PlayerLoopOptions _options;
    std::thread::id _mainThread;
    std::array<Queue, AllPlayerLoopTimings.size()> _queues;
    // Moved on by finished pool work and by work queued during the shutdown; shared with
    // the pool's workers, which may outlive the loop when left behind.
    std::shared_ptr<ShutdownSignal> _shutdownSignal;
    std::unique_ptr<ThreadPool> _pool;
    // Guards _pool and _poolClosed: work is either queued before the pool closes (and is
    // waited for) or refused.
    std::mutex _poolMutex;
    bool _poolClosed = false;
    PlayerLoopTiming _currentTiming = PlayerLoopTiming::Initialization;
    bool _running = false;
    std::atomic<bool> _shuttingDown{false};
    // Real time (the clock's RealtimeSinceStartup) by which the shutdown stops waiting
    // for the pool; set by the first Shutdown.
    std::optional<double> _graceDeadline;
};

}  // namespace Platform::Async
