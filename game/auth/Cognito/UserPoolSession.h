#pragma once

#include <optional>
#include <string>

#include "base/results/UtcDateTime.h"
#include "game/auth/api/UserSessionTokens.h"

namespace Game::Auth {

// The session of one token answer of the user pool (InitiateAuth's "AuthenticationResult"
// or the hosted domain's token endpoint), its tokens checked for their kind and its end
// decided.
//
// Kind: the ID and access tokens are JWTs whose claims say what each is for ("token_use"
// "id" or "access"). An answer whose ID token is not an ID token, or whose access token
// is not an access token, is refused, so that neither is ever shown where the other
// belongs (the ID token authorises the learning platform and the game services, the
// access token the pool's own user API). The game holds no key to check the signatures:
// the services each token is shown to do that.
//
// End: ExpiresIn seconds after the issue time, when the answer gives a positive ExpiresIn.
// An answer without one ends as its tokens say: each token's lifetime is its "exp" less
// its "iat" (less the issue time when it has no "iat"), and the session lasts the shorter
// of the two from the issue time, so a device clock that is off neither shortens nor
// lengthens it. An answer whose end nothing gives is refused: a session that ends at once
// would sign in and expire on the same frame.
struct UserPoolSession {
    // Throws std::runtime_error whose message says what is wrong and never holds a token.
    static UserSessionTokens From(std::string idToken, std::string accessToken, std::string refreshToken,
                                  std::optional<int> expiresIn, Base::Results::UtcDateTime issuedTime);
};

}  // namespace Game::Auth
