#pragma once

#include <functional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/auth/api/AuthenticationConfig.h"

namespace Game::Auth {

// The start-up sign-in of a run without sign-in screens (a dedicated server, a headless
// player), tried again only while it fails for want of an answer (SignInFailure's
// Unavailable): after a pause of ServerSignInRetryInitialDelay seconds, grown by
// ServerSignInRetryDelayFactor per failure up to ServerSignInRetryMaxDelay, at most
// ServerSignInMaxRetries more times (0: no limit). The pauses run on the frame loop in
// real time.
class SignInRetry {
public:
    using Response = Base::Results::APIResponse<>;
    using Attempt = std::function<Platform::Async::Task<Response>(Platform::Async::CancellationToken)>;

    // `label` names the sign-in in the log lines ("Server sign-in failed; retrying in 2 s").
    // The result is the first success, cancellation or failure another attempt cannot mend,
    // or the last failure once the retries ran out; the token ends a pause as a cancellation.
    static Platform::Async::Task<Response> RunAsync(Attempt attempt, AuthenticationConfig settings, std::string label,
                                                    Platform::Async::CancellationToken cancellationToken);
};

}  // namespace Game::Auth
