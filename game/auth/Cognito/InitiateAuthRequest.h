#pragma once

#include <map>
#include <string>

#include "Platform/Json/Members.h"
#include "game/auth/Cognito/AuthFlowType.h"

namespace Game::Auth {

// The InitiateAuth request members the game sets; the API's other members are left out.
// AuthParameters carries the password or the refresh token: never logged.
struct InitiateAuthRequest {
    AuthFlowType AuthFlow;
    std::string ClientId;
    std::map<std::string, std::string> AuthParameters;
};

KORVO_JSON_MEMBERS(InitiateAuthRequest, Platform::Json::Member("AuthFlow", &InitiateAuthRequest::AuthFlow),
                   Platform::Json::Member("ClientId", &InitiateAuthRequest::ClientId),
                   Platform::Json::Member("AuthParameters", &InitiateAuthRequest::AuthParameters))

}  // namespace Game::Auth
