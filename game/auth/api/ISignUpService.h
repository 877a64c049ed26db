#pragma once

#include <exception>
#include <optional>
#include <string>

#include "game/auth/api/SignUpEventArgs.h"

namespace Game::Auth {

// Announces finished sign-ups and profile completions (SignUpEventArgs); success is an
// absent error.
class ISignUpService {
public:
    virtual ~ISignUpService() = default;
    virtual void NotifySignUp(std::optional<std::string> referredByUsername, std::exception_ptr error,
                              std::string email, std::string password, SignUpEventType type) = 0;
};

}  // namespace Game::Auth
