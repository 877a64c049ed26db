#include "base/retry/RetryService.h"

#include <cmath>
#include <exception>
#include <string>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/collections/ArgumentException.h"
#include "base/retry/RetryExhaustedException.h"
#include "base/utils/CompositeFormat.h"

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

// The action takes the token as a parameter: a coroutine must not read captures of a
// callable that may be gone when it resumes.
Task<void> Attempt(IRetryService::Action<void> action, CancellationToken token) {
    Task<void> attempt = action(std::move(token));
    co_await attempt;
}

}  // namespace

//   inputs: the action, the attempt limit, the first wait and its factor, the token;
//   state:  the attempt number, the current wait and the last failure, all per call;
//   output: the action's success, or a cancellation as soon as the token is cancelled
//           (before an attempt, after a failed one, during a wait), or the exhausted
//           error after the last attempt failed.
Task<void> RetryService::RetryAttemptsAsync(Action<void> action, int maxAttempts, float delay,
                                            float delayIncrementFactor, CancellationToken cancellationToken) {
    CheckArguments(maxAttempts, delay, delayIncrementFactor);
    float currentWait = delay;
    std::exception_ptr lastError;
    for (int attemptNumber = 1;; ++attemptNumber) {
        cancellationToken.ThrowIfCancellationRequested();
        Task<void> attempt = Attempt(action, cancellationToken);
        try {
            co_await attempt;
            co_return;
        } catch (...) {
            lastError = std::current_exception();
        }
        // The action failed because the caller gave up (or the caller gave up while it
        // failed): that is the caller's cancellation, not a failure to retry or to count.
        if (cancellationToken.IsCancellationRequested()) {
            if (Platform::Async::IsCancellation(lastError)) std::rethrow_exception(lastError);
            cancellationToken.ThrowIfCancellationRequested();
        }
        if (attemptNumber >= maxAttempts) {
            Platform::Log::Debug::LogWarning(
                Base::Utils::CompositeFormat::Format("RetryService: Max retries exceeded after {0} attempts.", attemptNumber));
            throw RetryExhaustedException("RetryService: Maximum retry attempts exceeded.", lastError);
        }
        Platform::Log::Debug::LogWarning(Base::Utils::CompositeFormat::Format(
            "RetryService: Attempt {0} failed with exception: {1}. Retrying in {2:F2} seconds.", attemptNumber,
            MessageOf(lastError), currentWait));
        auto wait = Platform::Async::Delay(static_cast<double>(currentWait), Platform::Async::DelayType::DeltaTime,
                                           Platform::Async::PlayerLoopTiming::Update, cancellationToken);
        co_await wait;
        currentWait *= delayIncrementFactor;
    }
}

}  // namespace Base::Retry
