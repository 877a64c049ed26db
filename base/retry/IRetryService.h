#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Base::Retry {

// Runs an asynchronous action again until it succeeds, waiting longer after each
// failure, and gives up after a fixed number of attempts.
//
// RetryAsync<T>(action, maxAttempts, delay, delayIncrementFactor, token):
//   action               gets the caller's token on every attempt;
//   maxAttempts          attempts in all, the first included; at least 1;
//   delay                seconds of game time waited after the first failure; a finite
//                        number, not negative;
//   delayIncrementFactor multiplies the wait after every wait; finite, not negative;
//   token                ends the retrying: the call then ends with a cancellation.
// Its result is the action's; when every attempt failed, RetryExhaustedException with
// the last failure inside. Bad arguments give ArgumentOutOfRangeException before anything
// runs.
class IRetryService {
public:
    template <typename T>
    using Action = std::function<Platform::Async::Task<T>(Platform::Async::CancellationToken)>;

    virtual ~IRetryService() = default;

    template <typename T>
    Platform::Async::Task<T> RetryAsync(Action<T> action, int maxAttempts, float delay, float delayIncrementFactor,
                                        Platform::Async::CancellationToken cancellationToken) {
        if constexpr (std::is_void_v<T>) {
            Platform::Async::Task<void> retried =
                RetryAttemptsAsync(std::move(action), maxAttempts, delay, delayIncrementFactor, cancellationToken);
            co_await retried;
        } else {
            auto result = std::make_shared<std::optional<T>>();
            Action<void> storing = [action = std::move(action), result](Platform::Async::CancellationToken token) {
                return Store(action, result, std::move(token));
            };
            Platform::Async::Task<void> retried =
                RetryAttemptsAsync(std::move(storing), maxAttempts, delay, delayIncrementFactor, cancellationToken);
            co_await retried;
            co_return std::move(**result);
        }
    }

    // The retrying itself, for an action without a result; RetryAsync<T> keeps the
    // result of the attempt that succeeded.
    virtual Platform::Async::Task<void> RetryAttemptsAsync(Action<void> action, int maxAttempts, float delay,
                                                           float delayIncrementFactor,
                                                           Platform::Async::CancellationToken cancellationToken) = 0;

private:
    template <typename T>
    static Platform::Async::Task<void> Store(Action<T> action, std::shared_ptr<std::optional<T>> result,
                                             Platform::Async::CancellationToken token) {
        Platform::Async::Task<T> attempt = action(std::move(token));
        T value = co_await attempt;
        result->emplace(std::move(value));
    }
};

}  // namespace Base::Retry
