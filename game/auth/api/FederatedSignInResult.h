#pragma once

#include <optional>
#include <string>

namespace Game::Auth {

// The outcome of a federated sign-in started from the sign-in forms.
struct FederatedSignInResult {
    bool Success = false;
    std::optional<std::string> Error;
};

}  // namespace Game::Auth
