#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Members.h"
#include "game/auth/Cognito/AuthenticationResultType.h"

namespace Game::Auth {

// What InitiateAuth answers: the tokens, or a challenge the pool wants answered first.
struct InitiateAuthResponse {
    std::optional<AuthenticationResultType> AuthenticationResult;
    std::optional<std::string> ChallengeName;
};

KORVO_JSON_MEMBERS(InitiateAuthResponse,
                   Platform::Json::Member("AuthenticationResult", &InitiateAuthResponse::AuthenticationResult),
                   Platform::Json::Member("ChallengeName", &InitiateAuthResponse::ChallengeName))

}  // namespace Game::Auth
