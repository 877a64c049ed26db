#pragma once

#include "base/retry/IRetryService.h"

namespace Base::Retry {

// Retries an action that fails by throwing, on the one retry loop (RetryLoop.h); it
// keeps no state between calls, so any number of calls may run at once. Waits are
// frame-loop delays in scaled game time, checked at the Update point.
class RetryService final : public IRetryService {
public:
    RetryService() = default;

    Platform::Async::Task<void> RetryAttemptsAsync(Action<void> action, int maxAttempts, float delay,
                                                   float delayIncrementFactor,
                                                   Platform::Async::CancellationToken cancellationToken) override;
};

}  // namespace Base::Retry
