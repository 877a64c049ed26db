#pragma once

#include <memory>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/ISignUpService.h"

namespace Game::Auth {

// The announcing half of the sign-up service: every outcome goes out as one
// SignUpEventArgs, which the automatic sign-in after a sign-up and analytics follow.
class SignUpNotifier final : public ISignUpService {
public:
    explicit SignUpNotifier(Platform::Di::IObjectResolver& resolver);

    void NotifySignUp(std::optional<std::string> referredByUsername, std::exception_ptr error, std::string email,
                      std::string password, SignUpEventType type) override;

private:
    std::shared_ptr<Platform::Bus::IPublisher<SignUpEventArgs>> _publisher;
};

}  // namespace Game::Auth
