#include "base/retry/RetryService.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/collections/ArgumentException.h"
#include "base/retry/RetryExhaustedException.h"
#include "base/retry/RetryLoop.h"
#include "base/utils/NumberFormatter.h"

namespace Base::Retry {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Refused before anything runs. NaN and infinity are refused with the negative values:
// a NaN wait would never be reached by the clock, and an infinite one never ends.
void CheckArguments(int maxAttempts, float delay, float delayIncrementFactor) {
    if (maxAttempts < 1) {
        throw Base::Collections::ArgumentOutOfRangeException("maxAttempts", "Max attempts must be greater than zero.");
    }
    if (!std::isfinite(delay) || delay < 0.0f) {
        throw Base::Collections::ArgumentOutOfRangeException("initialDelay", "Initial delay must be non-negative.");
    }
    if (!std::isfinite(delayIncrementFactor) || delayIncrementFactor < 0.0f) {
        throw Base::Collections::ArgumentOutOfRangeException("delayIncrementFactor",
                                                             "Delay increment factor must be non-negative.");
    }
}

// An attempt as the loop sees it: the failure (none for a success), and whether it is
// final whatever the attempts left.
struct Outcome {
    std::exception_ptr Failure;
    bool Final = false;
};

// The action takes the token as a parameter: a coroutine must not read captures of a
// callable that may be gone when it resumes.
Task<Outcome> Attempt(IRetryService::Action<void> action, CancellationToken token) {
    Outcome outcome;
    try {
        token.ThrowIfCancellationRequested();
        Task<void> attempt = action(token);
        co_await attempt;
        co_return outcome;
    } catch (...) {
        outcome.Failure = std::current_exception();
    }
    // The action failed because the caller gave up (or the caller gave up while it
    // failed): that is the caller's cancellation, not a failure to retry or to count.
    if (token.IsCancellationRequested()) {
        outcome.Final = true;
        if (!Platform::Async::IsCancellation(outcome.Failure)) {
            try {
                token.ThrowIfCancellationRequested();
            } catch (...) {
                outcome.Failure = std::current_exception();
            }
        }
    }
    co_return outcome;
}

// The waits start at `delay` and are multiplied by the factor after each, in float.
RetryPolicy<Outcome> PolicyOf(int maxAttempts, float delay, float delayIncrementFactor) {
    RetryPolicy<Outcome> policy;
    policy.MaxAttempts = static_cast<std::uint32_t>(maxAttempts);
    policy.IsRetryable = [](const Outcome& outcome) { return outcome.Failure && !outcome.Final; };
    policy.DelayAfter = [currentWait = delay, delayIncrementFactor](std::uint32_t, const Outcome&) mutable {
        const float wait = currentWait;
        currentWait *= delayIncrementFactor;
        return static_cast<double>(wait);
    };
    policy.OnRetrying = [](std::uint32_t attempt, const Outcome& outcome, double seconds) {
        // The wait is shown as the invariant "F2" shows a float: 7 significant digits first,
        // then halves away from zero, which a binary fixed-point format does not match.
        Platform::Log::Debug::LogWarning(fmt::format(
            "RetryService: Attempt {} failed with exception: {}. Retrying in {} seconds.", attempt,
            MessageOf(outcome.Failure), Base::Utils::NumberFormatter::Format(static_cast<float>(seconds), "F2")));
    };
    policy.OnExhausted = [](std::uint32_t attempts, Outcome last) {
        Platform::Log::Debug::LogWarning(
            fmt::format("RetryService: Max retries exceeded after {} attempts.", attempts));
        return Outcome{std::make_exception_ptr(
                           RetryExhaustedException("RetryService: Maximum retry attempts exceeded.", last.Failure)),
                       true};
    };
    policy.OnCancelled = [](std::exception_ptr cancellation) { return Outcome{std::move(cancellation), true}; };
    return policy;
}

}  // namespace

// The retry loop with the action's failure as the outcome: the action's success, or a
// cancellation as soon as the token is cancelled (before an attempt, after a failed one,
// during a wait), or the exhausted error after the last attempt failed.
Task<void> RetryService::RetryAttemptsAsync(Action<void> action, int maxAttempts, float delay,
                                            float delayIncrementFactor, CancellationToken cancellationToken) {
    CheckArguments(maxAttempts, delay, delayIncrementFactor);
    RetryOperation<Outcome> operation = [action = std::move(action)](std::uint32_t, CancellationToken token) {
        return Attempt(action, std::move(token));
    };
    Task<Outcome> retrying = RetryLoopAsync<Outcome>(
        std::move(operation), PolicyOf(maxAttempts, delay, delayIncrementFactor), cancellationToken,
        RetryWait{Platform::Async::DelayType::DeltaTime, Platform::Async::PlayerLoopTiming::Update});
    const Outcome last = co_await retrying;
    if (last.Failure) std::rethrow_exception(last.Failure);
}

}  // namespace Base::Retry
