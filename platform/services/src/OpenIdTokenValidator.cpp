/*
 * Turns an ID token into an identity through a chain of checks, each of which ends the call on
 * failure. The unverified header is read only to test the algorithm and find the key id;
 * KeySetCache then supplies the PEM key, and the claims are used only once libjwt has verified the
 * signature with it. Issuer, audience, times and subject are judged on those claims, so a new
 * check on a claim belongs after VerifiedClaims.
 */
#include "OpenIdTokenValidator.h"

#include <jwt.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "Base64Url.h"
#include "Platform/Services/ServicesException.h"

namespace Platform::Services::Detail {

namespace {

// Being noreturn, it lets callers use a value straight after the test that guards it.
[[noreturn]] void Refuse(const std::string& why) {
    throw ServicesException(ServicesErrorReason::InvalidToken, "The sign-in token was refused: " + why);
}

// Unix time, as "exp" and "iat" carry it; KeySetCache's clock counts from startup and can't be
// compared with these.
double WallClockSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

struct TokenParts {
    nlohmann::json Header;
};

TokenParts SplitToken(const std::string& token) {
    const std::size_t first = token.find('.');
    const std::size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    // Exactly two dots are required: "a.b" and "a.b.c.d" are refused, "a.b.c" goes on.
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) {
        Refuse("it is not a signed token of three parts");
    }
    const auto header = Base64Url::Decode(std::string_view(token).substr(0, first));
    if (!header) Refuse("its header is not Base64url");
    TokenParts parts;
    // With exceptions turned off, malformed JSON comes back as a discarded value.
    parts.Header = nlohmann::json::parse(*header, nullptr, false);
    if (parts.Header.is_discarded() || !parts.Header.is_object()) Refuse("its header is not a JSON object");
    return parts;
}

// The claims of a token whose signature the PEM key verifies, or nothing.
std::optional<nlohmann::json> VerifiedClaims(const std::string& token, const std::string& pem) {
    jwt_t* decoded = nullptr;
    const int failed = jwt_decode(&decoded, token.c_str(), reinterpret_cast<const unsigned char*>(pem.data()),
                                  static_cast<int>(pem.size()));
    // Takes ownership before the first test, so each return below frees the decoded token.
    std::unique_ptr<jwt_t, decltype(&jwt_free)> owner(decoded, jwt_free);
    if (failed != 0 || !decoded || jwt_get_alg(decoded) != JWT_ALG_RS256) return std::nullopt;
    char* grants = jwt_get_grants_json(decoded, nullptr);
    if (!grants) return std::nullopt;
    nlohmann::json claims = nlohmann::json::parse(grants, nullptr, false);
    std::free(grants);  // libjwt hands out malloc memory
    if (claims.is_discarded() || !claims.is_object()) return std::nullopt;
    return claims;
}

// The claim may be one string or an array, where one known client id is enough. The comparison is
// case-sensitive, and values that aren't strings never match.
bool NamesAudience(const nlohmann::json& claims, const std::vector<std::string>& clientIds) {
    const auto audience = claims.find("aud");
    if (audience == claims.end()) return false;
    auto known = [&clientIds](const nlohmann::json& value) {
        return value.is_string() &&
               std::find(clientIds.begin(), clientIds.end(), value.get<std::string>()) != clientIds.end();
    };
    if (audience->is_array()) return std::any_of(audience->begin(), audience->end(), known);
    return known(*audience);
}

// The text claim of that name compared ignoring case (the user pool writes
// "custom:studentID", some of its clients "custom:studentId"); empty when absent.
std::string TextClaim(const nlohmann::json& claims, std::string_view lowerName) {
    for (const auto& [name, value] : claims.items()) {
        // The length test also protects std::equal, which takes its count from the first range and
        // would otherwise read past a shorter lowerName. Only the claim's side is lowered, so
        // lowerName has to come in lower case.
        if (name.size() != lowerName.size() || !value.is_string()) continue;
        const bool same = std::equal(name.begin(), name.end(), lowerName.begin(), [](char a, char b) {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(a))) == b;
        });
        // The JSON object iterates in key order and 'D' sorts before 'd', so if a token held both
        // "custom:studentID" and "custom:studentId", the first would win.
        if (same) return value.get<std::string>();
    }
    return {};
}

}  // namespace

OpenIdTokenValidator::OpenIdTokenValidator(std::shared_ptr<Http::IHttpClient> http,
                                           const EmbeddedServicesOptions& options)
    : _options(options), _keys(std::move(http), options) {}

const OpenIdProvider& OpenIdTokenValidator::FindProvider(const std::string& name) const {
    for (const OpenIdProvider& provider : _options.Providers) {
        if (provider.Name == name) return provider;
    }
    throw ServicesException(ServicesErrorReason::InvalidArgument, "Unknown OpenID Connect provider: " + name);
}

// Inputs: the provider's name, the token, the token of the call. State: the key cache,
// fetched at most twice (once more when the token names a key the kept set lacks).
// Output: the issuer and subject of a token that passed every check.
Async::Task<VerifiedIdentity> OpenIdTokenValidator::ValidateAsync(std::string providerName, std::string idToken,
                                                                  Async::CancellationToken cancellation) {
    // A copy, kept in the coroutine's frame across the awaits below.
    const OpenIdProvider provider = FindProvider(providerName);
    if (idToken.empty()) Refuse("it is empty");
    if (idToken.size() > _options.MaxTokenBytes)
        Refuse("it is larger than " + std::to_string(_options.MaxTokenBytes) + " bytes");
    const TokenParts parts = SplitToken(idToken);
    if (parts.Header.value("alg", "") != "RS256") Refuse("it is not signed with RS256");
    const auto keyIdMember = parts.Header.find("kid");
    if (keyIdMember == parts.Header.end() || !keyIdMember->is_string()) Refuse("its header names no key");
    const std::string keyId = keyIdMember->get<std::string>();

    Async::Task<std::shared_ptr<const JsonWebKeySet>> fetch = _keys.GetAsync(provider.Issuer, false, cancellation);
    std::shared_ptr<const JsonWebKeySet> keys = co_await fetch;
    if (!keys->FindPem(keyId)) {
        // The provider may have rotated its keys since the set was kept.
        Async::Task<std::shared_ptr<const JsonWebKeySet>> refetch = _keys.GetAsync(provider.Issuer, true, cancellation);
        // The cache still answers with the kept set if that was fetched less than
        // KeySetRefetchMinSeconds ago, so tokens with unknown key ids don't each cause a fetch.
        keys = co_await refetch;
    }
    // Points into the set, so keys must stay alive while pem is in use.
    const std::string* pem = keys->FindPem(keyId);
    if (!pem) Refuse("its signing key is not published by " + provider.Issuer);

    const std::optional<nlohmann::json> claims = VerifiedClaims(idToken, *pem);
    if (!claims) Refuse("its signature does not verify");
    // An exact comparison: a trailing slash on one side only is refused, though KeySetUrl would
    // strip it.
    if (claims->value("iss", "") != provider.Issuer) Refuse("it was not issued by " + provider.Issuer);
    if (!NamesAudience(*claims, provider.ClientIds)) Refuse("it is not meant for a client of " + provider.Name);
    const double now = WallClockSeconds();
    const auto expiry = claims->find("exp");
    if (expiry == claims->end() || !expiry->is_number()) Refuse("it has no expiry");
    // With "exp" at 1000 and a skew of 60, the token is accepted at 1059 and refused at 1060.
    if (expiry->get<double>() + _options.ClockSkewSeconds <= now) Refuse("it has expired");
    // A missing or non-numeric "iat" is let through. With "iat" at 1000 and a skew of 60, the
    // token is refused at 939 and accepted from 940.
    if (const auto issued = claims->find("iat");
        issued != claims->end() && issued->is_number() && issued->get<double>() - _options.ClockSkewSeconds > now) {
        Refuse("it was issued in the future");
    }
    const auto subject = claims->find("sub");
    if (subject == claims->end() || !subject->is_string() || subject->get<std::string>().empty()) {
        Refuse("it names no subject");
    }
    // Filled by position, so the order must follow the fields of VerifiedIdentity; TextClaim needs
    // the names in lower case.
    co_return VerifiedIdentity{provider.Issuer, subject->get<std::string>(), TextClaim(*claims, "custom:studentid"),
                               TextClaim(*claims, "custom:userid"), TextClaim(*claims, "custom:role")};
}

}  // namespace Platform::Services::Detail
