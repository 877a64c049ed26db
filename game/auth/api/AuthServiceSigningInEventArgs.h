#pragma once

#include "game/auth/api/AuthServiceEventArgs.h"

namespace Game::Auth {

// A sign-in starts: automatic at start-up, or one the user started.
class AuthServiceSigningInEventArgs final : public AuthServiceEventArgs {
public:
    AuthServiceSigningInEventArgs(IAuthenticationService* service, bool isAuto)
        : AuthServiceEventArgs(service), _isAuto(isAuto) {}

    bool IsAuto() const { return _isAuto; }

private:
    bool _isAuto;
};

}  // namespace Game::Auth
