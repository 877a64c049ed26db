#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/standin/src/SignInDirectory.h"
#include "tools/standin/src/SigningKey.h"

namespace Tools::Standin {

struct IssuedTokens {
    std::string IdToken;
    std::string AccessToken;
    std::string RefreshToken;  // empty on a refresh: the caller keeps its own
    int ExpiresIn = 0;
};

// Issues the user pool's tokens: ID and access tokens as RS256 JWTs with the claims a
// user pool puts in them, refresh tokens as opaque random strings it remembers.
class TokenIssuer {
public:
    TokenIssuer(const SignInDirectory& directory, const SigningKey& key) : _directory(directory), _key(key) {}

    // The issuer is the stand-in's own address and the pool id, as a pool's "iss" is
    // "https://cognito-idp.<region>.amazonaws.com/<pool id>"; set once the port is known.
    void SetIssuer(std::string issuer) { _issuer = std::move(issuer); }
    const std::string& Issuer() const { return _issuer; }

    IssuedTokens Issue(const PoolUser& user, const std::string& clientId, bool withRefreshToken);
    // The user and client a refresh token was issued to.
    std::optional<std::pair<std::string, std::string>> RedeemRefreshToken(const std::string& refreshToken) const;
    // The user of a valid, unexpired access token.
    std::optional<PoolUser> UserOfAccessToken(const std::string& accessToken) const;
    void RevokeRefreshTokensOf(const std::string& sub);
    // Every refresh token still valid, so a test can look for them where none may be.
    std::vector<std::string> RefreshTokens() const;

private:
    const SignInDirectory& _directory;
    const SigningKey& _key;
    std::string _issuer;
    mutable std::mutex _mutex;
    std::map<std::string, std::pair<std::string, std::string>> _refreshTokens;  // token -> (sub, client)
};

}  // namespace Tools::Standin
