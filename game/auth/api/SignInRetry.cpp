#include "game/auth/api/SignInRetry.h"

#include <algorithm>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "game/auth/api/SignInFailure.h"

namespace Game::Auth {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;

// Inputs: the attempt, the pause settings, the token. State: the pause before the next
// attempt and the retries so far. Output: as the header says; nothing here changes the
// overall sign-in state (the attempt's own events do).
Task<SignInRetry::Response> SignInRetry::RunAsync(Attempt attempt, AuthenticationConfig settings, std::string label,
                                                  CancellationToken cancellationToken) {
    double pause = std::max(0.0, settings.ServerSignInRetryInitialDelay);
    for (int retries = 0;; ++retries) {
        Task<Response> attempting = attempt(cancellationToken);
        Response response = co_await attempting;
        if (response.Success() || response.Cancelled()) co_return response;
        if (cancellationToken.IsCancellationRequested()) co_return Response::FromCancelled();
        if (!SignInFailure::Of(response).MayRetry()) co_return response;
        if (settings.ServerSignInMaxRetries > 0 && retries >= settings.ServerSignInMaxRetries) {
            Debug::LogError(fmt::format("{} failed {} times; no further retries", label, retries + 1));
            co_return response;
        }
        Debug::LogWarning(fmt::format("{} failed; retrying in {:g} s", label, pause));
        bool cancelled = false;
        try {
            auto wait = Platform::Async::Delay(pause, Platform::Async::DelayType::Realtime,
                                               Platform::Async::PlayerLoopTiming::Update, cancellationToken);
            co_await wait;
        } catch (const Platform::Async::OperationCanceledException&) {
            cancelled = true;
        }
        if (cancelled) co_return Response::FromCancelled();
        pause = std::min(pause * std::max(1.0, settings.ServerSignInRetryDelayFactor),
                         std::max(pause, settings.ServerSignInRetryMaxDelay));
    }
}

}  // namespace Game::Auth
