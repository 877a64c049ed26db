#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoopTiming.h"
#include "Platform/Async/Task.h"

namespace Base::Retry {

// The frame-loop clock the pauses between attempts run on, and the point of the frame
// at which they are checked.
struct RetryWait {
    Platform::Async::DelayType Type = Platform::Async::DelayType::DeltaTime;
    Platform::Async::PlayerLoopTiming Timing = Platform::Async::PlayerLoopTiming::Update;
};

// What the loop makes of each attempt's outcome. Attempts are numbered from 1.
template <typename TOutcome>
struct RetryPolicy {
    // For MaxAttempts: only an outcome that is not retryable, or the token, ends the loop.
    static constexpr std::uint32_t NoLimit = 0;

    // Attempts in all, the first included.
    std::uint32_t MaxAttempts = 1;
    // Whether another attempt may mend the outcome: false for a success, a cancellation
    // and a failure that would come back the same.
    std::function<bool(const TOutcome&)> IsRetryable;
    // Seconds to wait after `attempt` ended in the retryable outcome. Called once before
    // each wait, in order, so it may keep a pause that grows from one call to the next.
    std::function<double(std::uint32_t attempt, const TOutcome& outcome)> DelayAfter;
    // Optional: told of each wait before it begins (the callers' log lines).
    std::function<void(std::uint32_t attempt, const TOutcome& outcome, double seconds)> OnRetrying;
    // Optional: the result when the last attempt allowed was retryable; without it, that
    // attempt's outcome.
    std::function<TOutcome(std::uint32_t attempts, TOutcome last)> OnExhausted;
    // The result when the token, or the frame loop's shutdown, ends a wait; it gets the
    // wait's cancellation.
    std::function<TOutcome(std::exception_ptr cancellation)> OnCancelled;
};

// One attempt: its number and the loop's token. An exception it ends with ends the loop
// with that exception; a failure to retry is an outcome.
template <typename TOutcome>
using RetryOperation =
    std::function<Platform::Async::Task<TOutcome>(std::uint32_t attempt, Platform::Async::CancellationToken)>;

// The one retry loop.
//   inputs: the operation, the policy, the token (handed to every attempt; it ends a
//           wait at once), the frame-loop wait the pauses run on;
//   state:  the attempt number (the policy's own pause, if it keeps one);
//   output: the first outcome that is not retryable; else the last attempt's outcome
//           through OnExhausted once MaxAttempts attempts were made; else OnCancelled's
//           result when a wait was cancelled. An attempt always passes through the frame
//           loop before the next one, a zero wait included.
template <typename TOutcome>
Platform::Async::Task<TOutcome> RetryLoopAsync(RetryOperation<TOutcome> operation, RetryPolicy<TOutcome> policy,
                                               Platform::Async::CancellationToken cancellationToken, RetryWait wait) {
    for (std::uint32_t attempt = 1;; ++attempt) {
        Platform::Async::Task<TOutcome> attempting = operation(attempt, cancellationToken);
        TOutcome outcome = co_await attempting;
        if (!policy.IsRetryable(outcome)) co_return std::move(outcome);
        if (policy.MaxAttempts != RetryPolicy<TOutcome>::NoLimit && attempt >= policy.MaxAttempts) {
            if (!policy.OnExhausted) co_return std::move(outcome);
            co_return policy.OnExhausted(attempt, std::move(outcome));
        }
        const double seconds = policy.DelayAfter(attempt, outcome);
        if (policy.OnRetrying) policy.OnRetrying(attempt, outcome, seconds);
        std::exception_ptr cancellation;
        try {
            auto pausing = Platform::Async::Delay(seconds, wait.Type, wait.Timing, cancellationToken);
            co_await pausing;
        } catch (const Platform::Async::OperationCanceledException&) {
            cancellation = std::current_exception();
        }
        if (cancellation) co_return policy.OnCancelled(std::move(cancellation));
    }
}

}  // namespace Base::Retry
