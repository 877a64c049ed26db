#pragma once

#include <string>
#include <string_view>

#include "base/results/APIResponse.h"

namespace Game::Auth {

// How a sign-in that did not succeed ended, as far as trying it again goes.
enum class SignInFailureKind {
    None,         // it succeeded
    Cancelled,    // it was called off: no failure
    Unavailable,  // no answer came (connection refused, a time-out), the user pool failed (5xx)
                  // or asked the caller to slow down: another attempt may succeed
    Refused,      // the user pool refused the account: a wrong password, an unknown or unconfirmed
                  // user, a password reset required, too many failed attempts
    Failed,       // anything else (no credentials, a challenge this game cannot answer, a
                  // dependant's failure): another attempt would end the same
};

// The decision on a sign-in's response. Only Unavailable is worth another attempt: every
// other answer would come back the same, and each refused password counts towards the
// pool's lockout. The reason is the pool's error type and text, or the failure's own
// text; it never holds a password or a token.
struct SignInFailure {
    SignInFailureKind Kind = SignInFailureKind::None;
    std::string Reason;

    static SignInFailure Of(const Base::Results::APIResponse<>& response);

    bool MayRetry() const { return Kind == SignInFailureKind::Unavailable; }
    // "<who>'s sign-in was refused (<reason>)" or "<who> cannot sign in (<reason>)".
    std::string Describe(std::string_view who) const;
};

// A start-up that cannot get in: logs "<reason>; the program ends" as an error (the console
// writes errors to stderr) and asks the application to quit with the failed start's exit
// code, so the quit runs its usual course (records written, teardown) and a service
// manager sees a failed start. Never leaves the process by itself.
void EndProgramAtStartUp(const std::string& reason);

}  // namespace Game::Auth
