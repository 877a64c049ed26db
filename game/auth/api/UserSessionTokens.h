#pragma once

#include <string>

#include "base/results/UtcDateTime.h"

namespace Game::Auth {

// The five values of one user-pool session: what a completed sign-in or refresh hands
// back. The tokens are secrets: never logged, never written in the clear.
struct UserSessionTokens {
    std::string IdToken;
    std::string AccessToken;
    std::string RefreshToken;
    Base::Results::UtcDateTime IssuedTime = Base::Results::ZeroDateTime;
    Base::Results::UtcDateTime ExpirationTime = Base::Results::ZeroDateTime;
};

}  // namespace Game::Auth
