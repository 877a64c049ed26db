#pragma once

#include "game/auth/api/AuthServiceEventArgs.h"

namespace Game::Auth {

// The service became signed out.
class AuthServiceSignedOutEventArgs final : public AuthServiceEventArgs {
public:
    explicit AuthServiceSignedOutEventArgs(IAuthenticationService* service) : AuthServiceEventArgs(service) {}
};

}  // namespace Game::Auth
