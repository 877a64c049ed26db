#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/auth/Cognito/AuthFlowType.h"
#include "game/auth/Cognito/BaseCognitoCommand.h"
#include "game/auth/Cognito/InitiateAuthRequest.h"

namespace Game::Auth {

// A sign-in or a refresh: the flow and its parameters (the password or the refresh token).
class InitiateAuthCommand final : public BaseCognitoCommand<InitiateAuthRequest> {
public:
    InitiateAuthCommand(std::shared_ptr<CognitoUser> user, AuthFlowType flow, std::map<std::string, std::string> parameters)
        : BaseCognitoCommand(std::move(user)), _flow(std::move(flow)), _parameters(std::move(parameters)) {}

    std::string Name() const override { return "InitiateAuth"; }
    InitiateAuthRequest CreateRequest() const override { return {_flow, User()->ClientId(), _parameters}; }

private:
    AuthFlowType _flow;
    std::map<std::string, std::string> _parameters;
};

}  // namespace Game::Auth
