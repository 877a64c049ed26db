#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Members.h"

namespace Game::Auth {

// The tokens of a successful InitiateAuth. A refresh answers without a refresh token.
struct AuthenticationResultType {
    std::optional<std::string> IdToken;
    std::optional<std::string> AccessToken;
    std::optional<std::string> RefreshToken;
    // Seconds the ID and access tokens live.
    int ExpiresIn = 0;
    std::optional<std::string> TokenType;
};

KORVO_JSON_MEMBERS(AuthenticationResultType, Platform::Json::Member("IdToken", &AuthenticationResultType::IdToken),
                   Platform::Json::Member("AccessToken", &AuthenticationResultType::AccessToken),
                   Platform::Json::Member("RefreshToken", &AuthenticationResultType::RefreshToken),
                   Platform::Json::Member("ExpiresIn", &AuthenticationResultType::ExpiresIn),
                   Platform::Json::Member("TokenType", &AuthenticationResultType::TokenType))

}  // namespace Game::Auth
