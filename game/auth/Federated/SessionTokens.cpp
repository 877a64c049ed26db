#include "game/auth/Federated/SessionTokens.h"

#include <chrono>

namespace Game::Auth {

UserSessionTokens SessionTokens::ToCognitoUserSession() const {
    UserSessionTokens session;
    session.IdToken = IdToken;
    session.AccessToken = AccessToken;
    session.RefreshToken = RefreshToken;
    session.IssuedTime = IssuedTime;
    session.ExpirationTime = IssuedTime + std::chrono::seconds(ExpiresIn);
    return session;
}

}  // namespace Game::Auth
