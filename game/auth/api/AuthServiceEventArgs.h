#pragma once

#include <exception>
#include <utility>

#include "game/auth/api/Fwd.h"

namespace Game::Auth {

// Base of the events about one sign-in service. The service is not owned: services
// live as long as the root scope, longer than any subscriber.
class AuthServiceEventArgs {
public:
    virtual ~AuthServiceEventArgs() = 0;

    IAuthenticationService* Service() const { return _service; }

protected:
    explicit AuthServiceEventArgs(IAuthenticationService* service) : _service(service) {}

private:
    IAuthenticationService* _service;
};

inline AuthServiceEventArgs::~AuthServiceEventArgs() = default;

// A sign-in starts: automatic at start-up, or one the user started.
class AuthServiceSigningInEventArgs final : public AuthServiceEventArgs {
public:
    AuthServiceSigningInEventArgs(IAuthenticationService* service, bool isAuto)
        : AuthServiceEventArgs(service), _isAuto(isAuto) {}

    bool IsAuto() const { return _isAuto; }

private:
    bool _isAuto;
};

// The service became signed in.
class AuthServiceSignedInEventArgs final : public AuthServiceEventArgs {
public:
    explicit AuthServiceSignedInEventArgs(IAuthenticationService* service) : AuthServiceEventArgs(service) {}
};

// A sign-in of the service failed with this error.
class AuthServiceSignInFailedEventArgs final : public AuthServiceEventArgs {
public:
    AuthServiceSignInFailedEventArgs(IAuthenticationService* service, std::exception_ptr error)
        : AuthServiceEventArgs(service), _error(std::move(error)) {}

    const std::exception_ptr& Error() const { return _error; }

private:
    std::exception_ptr _error;
};

// The service became signed out.
class AuthServiceSignedOutEventArgs final : public AuthServiceEventArgs {
public:
    explicit AuthServiceSignedOutEventArgs(IAuthenticationService* service) : AuthServiceEventArgs(service) {}
};

// The service's session expired.
class AuthServiceExpiredEventArgs final : public AuthServiceEventArgs {
public:
    explicit AuthServiceExpiredEventArgs(IAuthenticationService* service) : AuthServiceEventArgs(service) {}
};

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
