#pragma once

#include <exception>
#include <utility>

#include "game/auth/api/AuthServiceEventArgs.h"

namespace Game::Auth {

// A sign-in of the service failed with this error.
class AuthServiceSignInFailedEventArgs final : public AuthServiceEventArgs {
public:
    AuthServiceSignInFailedEventArgs(IAuthenticationService* service, std::exception_ptr error)
        : AuthServiceEventArgs(service), _error(std::move(error)) {}

    const std::exception_ptr& Error() const { return _error; }

private:
    std::exception_ptr _error;
};

}  // namespace Game::Auth
