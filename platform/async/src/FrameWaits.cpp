/*
 * Builds awaiters that park a coroutine on the frame loop, or move it between the main thread and
 * the pool. For a frame wait, the factory packs a condition, and a queued action polls it at each
 * run of the timing until it holds or throws, the token or the owner is cancelled, or the loop
 * shuts down. The action then resumes the waiter, and await_resume turns a stored failure, a
 * cancelled token or a shutdown into an exception. Suspending needs a current PlayerLoop, since
 * Require throws without one.
 */
#include "Platform/Async/FrameWaits.h"

#include <memory>

#include "Platform/Async/OperationCanceledException.h"

namespace Platform::Async {

bool FrameWaitAwaiter::Suspend(std::coroutine_handle<> waiter, CancellationToken owner) {
    if (owner.IsCancellationRequested()) {
        // Nothing is queued for a cancelled owner; the failure is left here for await_resume to
        // rethrow.
        _failure = std::make_exception_ptr(OperationCanceledException());
        return false;
    }
    // The awaiter lives in the waiting frame, which resume() may destroy: copy what
    // the action needs and never touch `this` after resuming. Until then the suspended
    // frame, and so the failure slot, stays alive.
    PlayerLoop& loop = PlayerLoop::Require();
    std::exception_ptr* failure = &_failure;
    loop.AddAction(
        _timing, [&loop, waiter, failure, token = _token, owner = std::move(owner), condition = std::move(_condition)] {
            // The owner's cancellation is stored and goes first; the token's and the shutdown's
            // only skip the condition, as await_resume checks for both itself.
            if (owner.IsCancellationRequested()) {
                *failure = std::make_exception_ptr(OperationCanceledException());
            } else if (!loop.IsShuttingDown() && !token.IsCancellationRequested()) {
                try {
                    // True keeps the action queued, so the condition is asked again at the next
                    // run of this timing.
                    if (!condition()) return true;
                } catch (...) {
                    *failure = std::current_exception();
                }
            }
            waiter.resume();
            return false;
        });
    return true;
}

void FrameWaitAwaiter::await_resume() const {
    if (_failure) std::rethrow_exception(_failure);
    _token.ThrowIfCancellationRequested();
    PlayerLoop* loop = PlayerLoop::Current();
    if (loop && loop->IsShuttingDown()) throw OperationCanceledException();
}

FrameWaitAwaiter Yield(PlayerLoopTiming timing, CancellationToken token) {
    return FrameWaitAwaiter(
        timing, std::move(token), [] { return true; }, false);
}

FrameWaitAwaiter NextFrame(PlayerLoopTiming timing, CancellationToken token) {
    const IFrameClock& clock = PlayerLoop::Require().Clock();
    // Taken at the call, not at the co_await: called in frame 7, the condition first holds in
    // frame 8, even if the timing runs again during frame 7.
    const long long startFrame = clock.FrameCount();
    return FrameWaitAwaiter(
        timing, std::move(token), [&clock, startFrame] { return clock.FrameCount() > startFrame; }, false);
}

FrameWaitAwaiter DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token) {
    auto remaining = std::make_shared<int>(frames);
    // Counts runs of the timing, not the clock's frames: 3 goes to 2, 1, 0 and the third run
    // resumes. Copies of the condition share the one count.
    return FrameWaitAwaiter(
        timing, std::move(token), [remaining] { return --*remaining <= 0; }, frames <= 0);
}

FrameWaitAwaiter WaitForEndOfFrame(CancellationToken token) {
    return Yield(PlayerLoopTiming::LastPostLateUpdate, std::move(token));
}

FrameWaitAwaiter Delay(double seconds, DelayType type, PlayerLoopTiming timing, CancellationToken token) {
    const IFrameClock& clock = PlayerLoop::Require().Clock();
    auto now = [&clock, type] {
        switch (type) {
            case DelayType::DeltaTime:
                return clock.Time();
            case DelayType::UnscaledDeltaTime:
                return clock.UnscaledTime();
            case DelayType::Realtime:
                return clock.RealtimeSinceStartup();
        }
        return clock.Time();
    };
    // Fixed at the call: with now() at 2.0 and a delay of 1.5, the wait ends at the first poll
    // that reads 3.5 or more.
    const double deadline = now() + seconds;
    return FrameWaitAwaiter(
        timing, std::move(token), [now, deadline] { return now() >= deadline; }, false);
}

FrameWaitAwaiter Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::DeltaTime, PlayerLoopTiming::Update, std::move(token));
}

FrameWaitAwaiter Delay(std::chrono::milliseconds duration, CancellationToken token) {
    // Divided as doubles to keep the fraction: 1500 ms becomes 1.5 s.
    return Delay(static_cast<double>(duration.count()) / 1000.0, DelayType::DeltaTime, PlayerLoopTiming::Update,
                 std::move(token));
}

FrameWaitAwaiter WaitUntil(std::function<bool()> condition, PlayerLoopTiming timing, CancellationToken token) {
    return FrameWaitAwaiter(timing, std::move(token), std::move(condition), true);
}

FrameWaitAwaiter WaitWhile(std::function<bool()> condition, PlayerLoopTiming timing, CancellationToken token) {
    return FrameWaitAwaiter(
        timing, std::move(token), [condition = std::move(condition)] { return !condition(); }, true);
}

bool SwitchToMainThreadAwaiter::await_ready() const { return PlayerLoop::Require().IsMainThread(); }

void SwitchToMainThreadAwaiter::Suspend(std::coroutine_handle<> waiter, CancellationToken owner) {
    // As with the frame waits, `this` lives in the suspended frame until resume().
    bool* ownerGone = &_ownerGone;
    // The owner is asked on the main thread just before the resume, so a cancellation made while
    // the work was queued is still seen.
    PlayerLoop::Require().Post(_timing, [waiter, ownerGone, owner = std::move(owner)] {
        *ownerGone = owner.IsCancellationRequested();
        waiter.resume();
    });
}

void SwitchToMainThreadAwaiter::await_resume() const {
    if (_ownerGone) throw OperationCanceledException();
}

SwitchToMainThreadAwaiter SwitchToMainThread(PlayerLoopTiming timing) { return SwitchToMainThreadAwaiter(timing); }

bool SwitchToThreadPoolAwaiter::await_suspend(std::coroutine_handle<> waiter) {
    // Once posted, a worker may resume and end the waiting frame at once: `this` is
    // only touched when the post was refused.
    if (PlayerLoop::Require().TryPostToPool([waiter] { waiter.resume(); })) return true;
    // Nothing will resume the waiter later, so returning false lets it go on at once on the
    // calling thread, where await_resume throws.
    _refused = true;
    return false;
}

void SwitchToThreadPoolAwaiter::await_resume() const {
    if (_refused) throw OperationCanceledException();
}

SwitchToThreadPoolAwaiter SwitchToThreadPool() { return {}; }

}  // namespace Platform::Async
