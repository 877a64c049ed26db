#pragma once

#include "game/auth/api/AuthServiceEventArgs.h"

namespace Game::Auth {

// The service's session expired.
class AuthServiceExpiredEventArgs final : public AuthServiceEventArgs {
public:
    explicit AuthServiceExpiredEventArgs(IAuthenticationService* service) : AuthServiceEventArgs(service) {}
};

}  // namespace Game::Auth
