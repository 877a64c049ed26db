#pragma once

#include <exception>
#include <utility>

#include "game/auth/api/AuthServiceEventArgs.h"

namespace Game::Auth {

// The outcome of a password change: a success without an error, or a failure with one.
class AuthServicePasswordChangeEventArgs final : public AuthServiceEventArgs {
public:
    explicit AuthServicePasswordChangeEventArgs(IAuthenticationService* service)
        : AuthServiceEventArgs(service), _success(true) {}
    AuthServicePasswordChangeEventArgs(IAuthenticationService* service, std::exception_ptr error)
        : AuthServiceEventArgs(service), _success(false), _error(std::move(error)) {}

    bool Success() const { return _success; }
    const std::exception_ptr& Error() const { return _error; }

private:
    bool _success;
    std::exception_ptr _error;
};

}  // namespace Game::Auth
