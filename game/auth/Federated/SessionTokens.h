#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Members.h"
#include "base/results/UtcDateTime.h"
#include "game/auth/api/UserSessionTokens.h"

namespace Game::Auth {

// The token endpoint's answer (OAuth 2.0 token response members). IssuedTime is not in the
// JSON: it is the session clock's time right after the answer was read.
struct SessionTokens {
    std::string IdToken;
    std::string AccessToken;
    std::string RefreshToken;
    std::optional<std::string> TokenType;
    // Recommended, not required, of a token endpoint: none when the answer does not say.
    std::optional<int> ExpiresIn;
    Base::Results::UtcDateTime IssuedTime = Base::Results::ZeroDateTime;

    // The three tokens, issued at IssuedTime, ending ExpiresIn seconds later or, without
    // it, when the tokens say (UserPoolSession). Throws std::runtime_error for tokens of
    // the wrong kind or a session with no end (the message holds no token).
    UserSessionTokens ToCognitoUserSession() const;
};

KORVO_JSON_MEMBERS(SessionTokens, Platform::Json::Member("id_token", &SessionTokens::IdToken),
                   Platform::Json::Member("access_token", &SessionTokens::AccessToken),
                   Platform::Json::Member("refresh_token", &SessionTokens::RefreshToken),
                   Platform::Json::Member("token_type", &SessionTokens::TokenType),
                   Platform::Json::Member("expires_in", &SessionTokens::ExpiresIn))

}  // namespace Game::Auth
