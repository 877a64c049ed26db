#pragma once

#include <string>

#include "game/auth/Cognito/BaseCognitoCommand.h"
#include "game/auth/Cognito/GetUserRequest.h"

namespace Game::Auth {

class GetUserCommand final : public BaseCognitoCommand<GetUserRequest> {
public:
    using BaseCognitoCommand::BaseCognitoCommand;

    std::string Name() const override { return "GetUser"; }
    GetUserRequest CreateRequest() const override { return {AccessToken()}; }
};

}  // namespace Game::Auth
