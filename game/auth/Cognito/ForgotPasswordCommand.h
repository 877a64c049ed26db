#pragma once

#include <string>

#include "Platform/Json/Members.h"
#include "game/auth/Cognito/BaseCognitoCommand.h"

namespace Game::Auth {

struct ForgotPasswordRequest {
    std::string ClientId;
    std::string Username;
};

KORVO_JSON_MEMBERS(ForgotPasswordRequest, Platform::Json::Member("ClientId", &ForgotPasswordRequest::ClientId),
                   Platform::Json::Member("Username", &ForgotPasswordRequest::Username))

// Sent once: every request mails the player another code and counts against the pool's
// limit of reset requests.
class ForgotPasswordCommand final : public BaseCognitoCommand<ForgotPasswordRequest> {
public:
    using BaseCognitoCommand::BaseCognitoCommand;

    std::string Name() const override { return "ForgotPassword"; }
    ForgotPasswordRequest CreateRequest() const override {
        return {User()->ClientId(), User()->UserName().value_or("")};
    }
    bool MaySendAgain() const override { return false; }
};

}  // namespace Game::Auth
