/*
 * Builds a session from the three tokens of one answer. The ID and access tokens are split and
 * decoded, their kind is confirmed, and only then is a lifetime chosen and added to the issue
 * time; the refresh token is carried over unread. The decoding helpers report unreadable input as
 * an empty optional, which RequireKind turns into an exception, so a caller gets a complete
 * session or none.
 */
#include "game/auth/Cognito/UserPoolSession.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Platform/Json/ParseResult.h"
#include "base/serialization/Base64.h"

namespace Game::Auth {

namespace {

// What the session needs of a token's claims.
struct TokenClaims {
    std::string TokenUse;
    std::optional<double> IssuedAt;   // "iat", seconds since 1970
    std::optional<double> ExpiresAt;  // "exp", seconds since 1970
};

// Translates the URL alphabet to the standard one and restores the padding that JWT parts leave
// out: "eyJ-_w" has 6 characters and becomes "eyJ+/w==".
std::optional<Base::Serialization::Bytes> DecodeBase64Url(std::string text) {
    for (char& c : text) {
        if (c == '-') {
            c = '+';
        } else if (c == '_') {
            c = '/';
        } else if (c == '+' || c == '/' || c == '=') {
            return std::nullopt;  // not of the URL alphabet, nor padded: not a JWT's part
        }
    }
    while (text.size() % 4 != 0) text += '=';
    return Base::Serialization::Base64::Decode(text);
}

std::optional<double> NumberMember(const Platform::Json::Document& claims, const char* name) {
    const auto found = claims.find(name);
    if (found == claims.end() || !found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    // An infinite or NaN value counts as an absent claim, so it cannot reach the subtraction in
    // Lifetime.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// The claims of a compact JWT (three Base64url parts, the second a JSON object); none for
// anything else.
std::optional<TokenClaims> ReadClaims(const std::string& token) {
    const std::size_t first = token.find('.');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = token.find('.', first + 1);
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) return std::nullopt;
    // For "aa.bbb.cc" first is 2 and second is 6, so the payload is the 3 characters from index 3.
    const auto payload = DecodeBase64Url(token.substr(first + 1, second - first - 1));
    if (!payload) return std::nullopt;
    auto document = Platform::Json::ParseDocument(std::string(payload->begin(), payload->end()));
    if (!document || !document.Value().is_object()) return std::nullopt;
    const Platform::Json::Document& claims = document.Value();
    TokenClaims read;
    // A missing or non-string "token_use" leaves TokenUse empty, which RequireKind then refuses as
    // the wrong kind.
    if (const auto use = claims.find("token_use"); use != claims.end() && use->is_string()) {
        read.TokenUse = use->get<std::string>();
    }
    read.IssuedAt = NumberMember(claims, "iat");
    read.ExpiresAt = NumberMember(claims, "exp");
    return read;
}

// The token's claims when it is a token of that kind ("id" or "access"); else the
// refusal, which names the kind expected and never the token.
TokenClaims RequireKind(const std::string& token, const std::string& kind, const char* tokenUse) {
    const auto claims = ReadClaims(token);
    if (!claims) throw std::runtime_error("The token the user pool gave as its " + kind + " cannot be read.");
    if (claims->TokenUse != tokenUse) {
        throw std::runtime_error("The token the user pool gave as its " + kind + " is not an " + kind + ".");
    }
    return *claims;
}

// Puts a time point on the scale of "iat" and "exp", keeping fractions of a second.
double SecondsSinceEpoch(Base::Results::UtcDateTime time) {
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

// Seconds the token lives from its issue; none when it says no end.
std::optional<double> Lifetime(const TokenClaims& claims, Base::Results::UtcDateTime issuedTime) {
    if (!claims.ExpiresAt) return std::nullopt;
    // With "iat" 1000 and "exp" 4600 the lifetime is 3600, whatever the device's clock says. The
    // result may be zero or negative; From checks for that.
    const double from = claims.IssuedAt ? *claims.IssuedAt : SecondsSinceEpoch(issuedTime);
    return *claims.ExpiresAt - from;
}

}  // namespace

UserSessionTokens UserPoolSession::From(std::string idToken, std::string accessToken, std::string refreshToken,
                                        std::optional<int> expiresIn, Base::Results::UtcDateTime issuedTime) {
    // Both tokens are checked even when expiresIn decides the end, because the claims also settle
    // the kind.
    const TokenClaims id = RequireKind(idToken, "ID token", "id");
    const TokenClaims access = RequireKind(accessToken, "access token", "access");

    double lifetime = 0;
    // A zero or negative expiresIn is treated like an absent one and leaves the decision to the
    // claims.
    if (expiresIn && *expiresIn > 0) {
        lifetime = *expiresIn;
    } else {
        const std::optional<double> idLifetime = Lifetime(id, issuedTime);
        const std::optional<double> accessLifetime = Lifetime(access, issuedTime);
        if (idLifetime && accessLifetime) {
            // An ID token of 3600 seconds and an access token of 300 give a session of 300, so
            // neither token is used past its own end.
            lifetime = std::min(*idLifetime, *accessLifetime);
        } else if (idLifetime || accessLifetime) {
            lifetime = idLifetime ? *idLifetime : *accessLifetime;
        }
        if (!idLifetime && !accessLifetime) {
            throw std::runtime_error("The user pool's answer says neither ExpiresIn nor when its tokens end.");
        }
        // An "exp" equal to its "iat" gives 0 and is refused as well.
        if (!(lifetime > 0)) throw std::runtime_error("The user pool's tokens end before they begin.");
    }

    UserSessionTokens session;
    // The strings are moved only here, after the last read of their text.
    session.IdToken = std::move(idToken);
    session.AccessToken = std::move(accessToken);
    session.RefreshToken = std::move(refreshToken);
    session.IssuedTime = issuedTime;
    session.ExpirationTime =
        issuedTime + std::chrono::duration_cast<Base::Results::UtcTicks>(std::chrono::duration<double>(lifetime));
    return session;
}

}  // namespace Game::Auth
