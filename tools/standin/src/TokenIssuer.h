#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/standin/src/SignInDirectory.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/UserPoolStore.h"

namespace Tools::Standin {

struct IssuedTokens {
    std::string IdToken;
    std::string AccessToken;
    std::string RefreshToken;  // empty on a refresh: the caller keeps its own
    int ExpiresIn = 0;
};

// What a presented token is worth: the account it serves and the scopes it carries (of a
// refresh token: those of the grant it renews), or why it serves none.
struct TokenVerdict {
    enum class Outcome { Valid, Unknown, Expired };
    Outcome Result = Outcome::Unknown;
    std::optional<PoolUser> User;  // when Valid
    std::string Scope;             // when Valid: blank-separated
    bool Valid() const { return Result == Outcome::Valid; }
    bool HasScope(const std::string& scope) const;
};

// Issues the user pool's tokens: ID and access tokens as RS256 JWTs with the claims a
// user pool puts in them, refresh tokens as opaque random strings. Every token issued is
// kept in the store with its owner and end, so a restarted stand-in over the same data
// still knows them.
class TokenIssuer {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `clock` empty: the system's. Drops the kept tokens that ended long ago.
    TokenIssuer(const SignInDirectory& directory, const SigningKey& key, UserPoolStore& store, Clock clock = {});

    // The issuer is the stand-in's own address and the pool id, as a pool's "iss" is
    // "https://cognito-idp.<region>.amazonaws.com/<pool id>"; set once the port is known.
    void SetIssuer(std::string issuer) { _issuer = std::move(issuer); }
    const std::string& Issuer() const { return _issuer; }

    // The access token carries `scope` (blank-separated), and so does the refresh token's
    // grant; a password sign-in's is the user API's alone.
    IssuedTokens Issue(const PoolUser& user, const std::string& clientId, bool withRefreshToken,
                       const std::string& scope = UserAdminScope);
    // A refresh token this pool issued to the client, not yet ended.
    TokenVerdict CheckRefreshToken(const std::string& refreshToken, const std::string& clientId) const;
    // An access token this pool signed and issued, not yet ended: never an ID token, whose
    // "token_use" is "id".
    TokenVerdict CheckAccessToken(const std::string& accessToken) const;
    void RevokeRefreshTokensOf(const std::string& sub);
    // The refresh tokens issued since this start and still valid, so a test can look for
    // them where none may be (the store keeps no token it could hand back).
    std::vector<std::string> RefreshTokens() const;

    // How long an ended token is still known as ended rather than as unknown.
    static constexpr std::chrono::hours KeepEndedTokensFor{24 * 7};

    // The pool's clock, in seconds since the epoch.
    std::int64_t NowSeconds() const;

private:
    const SignInDirectory& _directory;
    const SigningKey& _key;
    UserPoolStore& _store;
    Clock _clock;
    std::string _issuer;
    mutable std::mutex _mutex;
    std::vector<std::string> _refreshTokensOfThisRun;
};

}  // namespace Tools::Standin
