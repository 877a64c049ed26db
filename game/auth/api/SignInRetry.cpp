#include "game/auth/api/SignInRetry.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Log/Debug.h"
#include "base/retry/RetryLoop.h"
#include "game/auth/api/SignInFailure.h"

namespace Game::Auth {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;

namespace {

// A failure while the caller gave up counts as the caller's cancellation.
Task<SignInRetry::Response> AttemptAsync(SignInRetry::Attempt attempt, CancellationToken cancellationToken) {
    Task<SignInRetry::Response> attempting = attempt(cancellationToken);
    SignInRetry::Response response = co_await attempting;
    if (response.Success() || response.Cancelled()) co_return response;
    if (cancellationToken.IsCancellationRequested()) co_return SignInRetry::Response::FromCancelled();
    co_return response;
}

}  // namespace

// The shared retry loop with the sign-in's response as the outcome; the pause is kept by
// the policy: the first one, then grown by the factor after each wait up to the maximum.
// Nothing here changes the overall sign-in state (the attempt's own events do).
Task<SignInRetry::Response> SignInRetry::RunAsync(Attempt attempt, AuthenticationConfig settings, std::string label,
                                                  CancellationToken cancellationToken) {
    Base::Retry::RetryOperation<Response> operation = [attempt = std::move(attempt)](std::uint32_t,
                                                                                     CancellationToken token) {
        return AttemptAsync(attempt, std::move(token));
    };
    Base::Retry::RetryPolicy<Response> policy;
    policy.MaxAttempts = settings.ServerSignInMaxRetries > 0
                             ? static_cast<std::uint32_t>(settings.ServerSignInMaxRetries) + 1u
                             : Base::Retry::RetryPolicy<Response>::NoLimit;
    policy.IsRetryable = [](const Response& response) {
        return !response.Success() && !response.Cancelled() && SignInFailure::Of(response).MayRetry();
    };
    policy.DelayAfter = [pause = std::max(0.0, settings.ServerSignInRetryInitialDelay),
                         factor = std::max(1.0, settings.ServerSignInRetryDelayFactor),
                         maxDelay = settings.ServerSignInRetryMaxDelay](std::uint32_t, const Response&) mutable {
        const double wait = pause;
        pause = std::min(pause * factor, std::max(pause, maxDelay));
        return wait;
    };
    policy.OnRetrying = [label](std::uint32_t, const Response&, double seconds) {
        Debug::LogWarning(fmt::format("{} failed; retrying in {:g} s", label, seconds));
    };
    policy.OnExhausted = [label](std::uint32_t attempts, Response last) {
        Debug::LogError(fmt::format("{} failed {} times; no further retries", label, attempts));
        return last;
    };
    policy.OnCancelled = [](std::exception_ptr) { return Response::FromCancelled(); };
    Task<Response> retrying = Base::Retry::RetryLoopAsync<Response>(
        std::move(operation), std::move(policy), cancellationToken,
        Base::Retry::RetryWait{Platform::Async::DelayType::Realtime, Platform::Async::PlayerLoopTiming::Update});
    Response response = co_await retrying;
    co_return response;
}

}  // namespace Game::Auth
