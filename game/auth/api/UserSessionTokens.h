#pragma once

#include <string>

#include "base/results/UtcDateTime.h"

namespace Runtime::Auth {

// The five values of one user-pool session: what a completed sign-in or refresh hands
// back. The tokens are secrets: never logged, never written in the clear.
struct UserSessionTokens {
    std::string IdToken;
    std::string AccessToken;
    std::string RefreshToken;
    Runtime::Backend::UtcDateTime IssuedTime = Runtime::Backend::ZeroDateTime;
    Runtime::Backend::UtcDateTime ExpirationTime = Runtime::Backend::ZeroDateTime;
};

}  // namespace Runtime::Auth
