#pragma once

#include <string>

namespace Game::Auth {

// A password sign-in: the password the player typed, never logged or kept beyond the call.
struct InitiateSrpAuthRequest {
    std::string Password;
};

}  // namespace Game::Auth
