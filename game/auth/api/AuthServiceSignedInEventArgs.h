#pragma once

#include "game/auth/api/AuthServiceEventArgs.h"

namespace Game::Auth {

// The service became signed in.
class AuthServiceSignedInEventArgs final : public AuthServiceEventArgs {
public:
    explicit AuthServiceSignedInEventArgs(IAuthenticationService* service) : AuthServiceEventArgs(service) {}
};

}  // namespace Game::Auth
