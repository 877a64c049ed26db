#pragma once

namespace Game::Auth {

class IAuthenticationService;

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

}  // namespace Game::Auth
