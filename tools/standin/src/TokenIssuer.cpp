#include "tools/standin/src/TokenIssuer.h"

#include <openssl/rand.h>

namespace Tools::Standin {
namespace {

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string RandomToken() {
    unsigned char bytes[32];
    RAND_bytes(bytes, sizeof bytes);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

}  // namespace

IssuedTokens TokenIssuer::Issue(const PoolUser& user, const std::string& clientId, bool withRefreshToken) {
    const auto now = NowSeconds();
    const int lifetime = _directory.TokenLifetimeSeconds();
    nlohmann::json id = {{"sub", user.Sub},
                         {"aud", clientId},
                         {"iss", _issuer},
                         {"token_use", "id"},
                         {"cognito:username", user.Username},
                         {"auth_time", now},
                         {"iat", now},
                         {"exp", now + lifetime},
                         {"jti", RandomToken()}};
    for (const auto& [name, value] : user.Attributes) {
        if (name == "email_verified") id[name] = value == "true";
        else id[name] = value;
    }
    const nlohmann::json access = {{"sub", user.Sub},
                                   {"client_id", clientId},
                                   {"iss", _issuer},
                                   {"token_use", "access"},
                                   {"scope", "aws.cognito.signin.user.admin"},
                                   {"username", user.Username},
                                   {"auth_time", now},
                                   {"iat", now},
                                   {"exp", now + lifetime},
                                   {"jti", RandomToken()}};
    IssuedTokens tokens{_key.Sign(id), _key.Sign(access), {}, lifetime};
    if (withRefreshToken) {
        tokens.RefreshToken = RandomToken();
        std::lock_guard lock(_mutex);
        _refreshTokens[tokens.RefreshToken] = {user.Sub, clientId};
    }
    return tokens;
}

std::optional<std::pair<std::string, std::string>> TokenIssuer::RedeemRefreshToken(const std::string& token) const {
    std::lock_guard lock(_mutex);
    const auto found = _refreshTokens.find(token);
    if (found == _refreshTokens.end()) return std::nullopt;
    return found->second;
}

std::optional<PoolUser> TokenIssuer::UserOfAccessToken(const std::string& accessToken) const {
    const auto claims = _key.Verify(accessToken);
    if (!claims || claims->value("token_use", "") != "access" || claims->value("iss", "") != _issuer) return std::nullopt;
    if (claims->value("exp", std::int64_t{0}) <= NowSeconds()) return std::nullopt;
    return _directory.FindBySub(claims->value("sub", ""));
}

void TokenIssuer::RevokeRefreshTokensOf(const std::string& sub) {
    std::lock_guard lock(_mutex);
    for (auto it = _refreshTokens.begin(); it != _refreshTokens.end();) {
        if (it->second.first == sub) it = _refreshTokens.erase(it);
        else ++it;
    }
}

std::vector<std::string> TokenIssuer::RefreshTokens() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> tokens;
    for (const auto& [token, owner] : _refreshTokens) tokens.push_back(token);
    return tokens;
}

}  // namespace Tools::Standin
