/*
 * Mints the pool's tokens and judges the ones presented later. Issue signs or draws each token and
 * records it in the store; the two Check methods look that record up again, compare the token's
 * end with the clock and resolve the owner through the directory, so deleting a record makes a
 * token unknown even while its signature still verifies. The issuer must be set before the first
 * Issue, since it is signed into the claims and compared again on an access token check.
 */
#include "tools/standin/src/TokenIssuer.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "Platform/SecureStore/SecureRandom.h"

namespace Tools::Standin {
namespace {

// Gives 64 hexadecimal characters for 32 random bytes, high half first: byte 0xA7 becomes "a7".
// Throws when no random bytes can be had, so no weaker token is ever returned.
std::string RandomToken() {
    unsigned char bytes[32];
    std::string error;
    if (!Platform::SecureStore::SecureRandom::Fill(bytes, error))
        throw std::runtime_error("No random token (" + error + ")");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

}  // namespace

// Compares whole words, so "admin" is not found in "user.admin", and an empty scope matches
// nothing.
bool TokenVerdict::HasScope(const std::string& scope) const {
    std::istringstream words(Scope);
    for (std::string word; words >> word;) {
        if (word == scope) return true;
    }
    return false;
}

TokenIssuer::TokenIssuer(const SignInDirectory& directory, const SigningKey& key, UserPoolStore& store, Clock clock)
    : _directory(directory), _key(key), _store(store), _clock(std::move(clock)) {
    // Must come before NowSeconds is called, because calling an empty std::function throws.
    if (!_clock) _clock = [] { return std::chrono::system_clock::now(); };
    _store.ForgetTokensEndedBefore(NowSeconds() - std::chrono::seconds(KeepEndedTokensFor).count());
}

std::int64_t TokenIssuer::NowSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(_clock().time_since_epoch()).count();
}

IssuedTokens TokenIssuer::Issue(const PoolUser& user, const std::string& clientId, bool withRefreshToken,
                                const std::string& scope) {
    const auto now = NowSeconds();
    const int lifetime = _directory.TokenLifetimeSeconds();
    // The random jti keeps two grants of the same second apart: RS256 signs equal claims to equal
    // tokens, and the store would then hold one record for both.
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
        // Attributes are strings, while this claim is a JSON boolean: "true" gives true, other
        // text false.
        if (name == "email_verified") id[name] = value == "true";
        else id[name] = value;
    }
    const nlohmann::json access = {
        {"sub", user.Sub},       {"client_id", clientId},     {"iss", _issuer},   {"token_use", "access"},
        {"scope", scope},        {"username", user.Username}, {"auth_time", now}, {"iat", now},
        {"exp", now + lifetime}, {"jti", RandomToken()},
    };
    IssuedTokens tokens{_key.Sign(id), _key.Sign(access), {}, lifetime};
    _store.KeepToken(tokens.IdToken, {"id", user.Sub, clientId, now + lifetime, {}});
    _store.KeepToken(tokens.AccessToken, {"access", user.Sub, clientId, now + lifetime, scope});
    if (withRefreshToken) {
        tokens.RefreshToken = RandomToken();
        _store.KeepToken(tokens.RefreshToken,
                         {"refresh", user.Sub, clientId, now + _directory.RefreshTokenLifetimeSeconds(), scope});
        std::lock_guard lock(_mutex);
        _refreshTokensOfThisRun.push_back(tokens.RefreshToken);
    }
    return tokens;
}

TokenVerdict TokenIssuer::CheckRefreshToken(const std::string& refreshToken, const std::string& clientId) const {
    const auto kept = _store.FindToken(refreshToken);
    // A token of another kind or another client gets the default verdict, Unknown, before its end
    // is looked at.
    if (!kept || kept->Kind != "refresh" || kept->ClientId != clientId) return {};
    if (kept->ExpiresAt <= NowSeconds()) return {TokenVerdict::Outcome::Expired, std::nullopt, {}};
    auto user = _directory.FindBySub(kept->Sub);
    if (!user) return {};
    return {TokenVerdict::Outcome::Valid, std::move(user), kept->Scope};
}

TokenVerdict TokenIssuer::CheckAccessToken(const std::string& accessToken) const {
    const auto claims = _key.Verify(accessToken);
    if (!claims || claims->value("token_use", "") != "access" || claims->value("iss", "") != _issuer) return {};
    // A good signature is not enough: the record must still be there, which lets a deletion end a
    // token early.
    const auto kept = _store.FindToken(accessToken);
    if (!kept || kept->Kind != "access") return {};
    if (claims->value("exp", std::int64_t{0}) <= NowSeconds())
        return {TokenVerdict::Outcome::Expired, std::nullopt, {}};
    auto user = _directory.FindBySub(kept->Sub);
    if (!user) return {};
    // The signed claim: what the token says of itself is what the pool granted.
    return {TokenVerdict::Outcome::Valid, std::move(user), claims->value("scope", "")};
}

void TokenIssuer::RevokeRefreshTokensOf(const std::string& sub) { _store.ForgetTokens(sub, "refresh"); }

std::vector<std::string> TokenIssuer::RefreshTokens() const {
    std::vector<std::string> tokens;
    {
        std::lock_guard lock(_mutex);
        tokens = _refreshTokensOfThisRun;
    }
    const auto now = NowSeconds();
    // Works on a copy, so the store is queried without holding _mutex; revoked and ended tokens
    // drop out of the copy alone.
    std::erase_if(tokens, [&](const std::string& token) {
        const auto kept = _store.FindToken(token);
        return !kept || kept->ExpiresAt <= now;
    });
    return tokens;
}

}  // namespace Tools::Standin
