/*
 * Turns the token endpoint's answer into a user session by handing its fields to UserPoolSession.
 */
#include "game/auth/Federated/SessionTokens.h"

#include "game/auth/Cognito/UserPoolSession.h"

namespace Game::Auth {

UserSessionTokens SessionTokens::ToCognitoUserSession() const {
    return UserPoolSession::From(IdToken, AccessToken, RefreshToken, ExpiresIn, IssuedTime);
}

}  // namespace Game::Auth
