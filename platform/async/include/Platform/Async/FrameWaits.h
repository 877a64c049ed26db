#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Async/Task.h"

namespace Platform::Async {

enum class DelayType {
    DeltaTime,          // scaled game time: stands still at time scale 0
    UnscaledDeltaTime,  // game time ignoring the time scale
    Realtime,           // real time since start-up
};

// Resumes the awaiting coroutine on the main thread at a point of a later frame once
// its condition holds. The token is checked each time the point runs: a cancelled
// wait resumes there with OperationCanceledException. A token cancelled before the
// wait begins throws at once. A condition that throws ends the wait with its exception.
// A coroutine bound to an owner (ICoroutineOwner) has the owner's lifetime token checked
// the same way besides the one given: its wait ends cancelled once the owner is gone.
class FrameWaitAwaiter {
public:
    FrameWaitAwaiter(PlayerLoopTiming timing, CancellationToken token, std::function<bool()> condition,
                     bool checkConditionFirst)
        : _timing(timing),
          _token(std::move(token)),
          _condition(std::move(condition)),
          _checkFirst(checkConditionFirst) {}

    bool await_ready() const {
        if (_token.IsCancellationRequested()) return true;
        if (PlayerLoop* loop = PlayerLoop::Current(); loop && loop->IsShuttingDown()) return true;
        return _checkFirst && _condition();
    }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return Suspend(waiter, Detail::OwnerTokenOfAwaiting(waiter));
    }
    void await_resume() const;

private:
    // False, with the wait ended cancelled, when the owner is already gone.
    bool Suspend(std::coroutine_handle<> waiter, CancellationToken owner);

    PlayerLoopTiming _timing;
    CancellationToken _token;
    std::function<bool()> _condition;
    bool _checkFirst;
    // Filled by the loop's action while the waiter is suspended, read when it resumes.
    std::exception_ptr _failure;
};

// Next run of the point: this frame when the point is still ahead, else the next.
FrameWaitAwaiter Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
// The point in the next frame (never in this one).
FrameWaitAwaiter NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
// After the point has run `frames` times; 0 completes at once.
FrameWaitAwaiter DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                            CancellationToken token = {});
// The very end of the current frame.
FrameWaitAwaiter WaitForEndOfFrame(CancellationToken token = {});
FrameWaitAwaiter Delay(double seconds, DelayType type = DelayType::DeltaTime,
                       PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
FrameWaitAwaiter Delay(double seconds, CancellationToken token);
FrameWaitAwaiter Delay(std::chrono::milliseconds duration, CancellationToken token = {});
// Completes at once when the condition already holds.
FrameWaitAwaiter WaitUntil(std::function<bool()> condition, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                           CancellationToken token = {});
FrameWaitAwaiter WaitWhile(std::function<bool()> condition, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                           CancellationToken token = {});

// Continues on the main thread: at once when already there, else at the point. A
// coroutine bound to an owner that is gone by then ends there with
// OperationCanceledException instead of continuing into it.
class SwitchToMainThreadAwaiter {
public:
    explicit SwitchToMainThreadAwaiter(PlayerLoopTiming timing) : _timing(timing) {}
    bool await_ready() const;
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Suspend(waiter, Detail::OwnerTokenOfAwaiting(waiter));
    }
    void await_resume() const;

private:
    void Suspend(std::coroutine_handle<> waiter, CancellationToken owner);

    PlayerLoopTiming _timing;
    // Set on the main thread just before the waiter resumes.
    bool _ownerGone = false;
};
SwitchToMainThreadAwaiter SwitchToMainThread(PlayerLoopTiming timing = PlayerLoopTiming::Update);

// Continues on a worker thread of the running loop's pool. The pool takes work also
// while the loop shuts down, so clean-up that runs when a wait ends cancelled can still
// use it; once the loop has closed its pool (the last shutdown step ended, or the
// shutdown's grace time ran out) the switch throws OperationCanceledException on the
// calling thread instead.
class SwitchToThreadPoolAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const;

private:
    bool _refused = false;
};
SwitchToThreadPoolAwaiter SwitchToThreadPool();

}  // namespace Platform::Async
