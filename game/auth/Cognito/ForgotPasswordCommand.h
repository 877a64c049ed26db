#pragma once

#include <string>

#include "game/auth/Cognito/BaseCognitoCommand.h"
#include "game/auth/Cognito/ForgotPasswordRequest.h"

namespace Game::Auth {

// Sent once: every request mails the player another code and counts against the pool's
// limit of reset requests.
class ForgotPasswordCommand final : public BaseCognitoCommand<ForgotPasswordRequest> {
public:
    using BaseCognitoCommand::BaseCognitoCommand;

    std::string Name() const override { return "ForgotPassword"; }
    ForgotPasswordRequest CreateRequest() const override { return {User()->ClientId(), User()->UserName().value_or("")}; }
    bool MaySendAgain() const override { return false; }
};

}  // namespace Game::Auth
