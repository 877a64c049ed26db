/*
 * Judges one authorisation map and returns the outcome with whatever was learned on the way. Check
 * tests the host first, then either the API key or the token, and the first test that fails ends
 * it through Refused. Identity fields are filled in before the last token tests, so a refusal can
 * still say whose token it was. ToJournal turns the outcome into a log entry.
 */
#include "tools/standin/src/RealtimeAuthorizer.h"

#include <cctype>
#include <chrono>

#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/TokenIssuer.h"

namespace Tools::Standin {

namespace {

// Seconds since the Unix epoch, the unit of a token's "exp" claim.
std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
// char can hold.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Takes the result by value and changes only the outcome, so the host and claims gathered so far
// stay in the refusal.
RealtimeAuthorization Refused(RealtimeAuthorization result, std::string type, std::string message) {
    result.Authorized = false;
    result.ErrorType = std::move(type);
    result.Message = std::move(message);
    return result;
}

// The user pool's custom attribute, whichever letter case the pool gave it.
std::string StudentClaim(const nlohmann::json& claims) {
    // Walks all members because a JSON lookup by key is case-sensitive. A claim that is not a
    // string is passed over, and no match gives an empty string.
    for (auto it = claims.begin(); it != claims.end(); ++it) {
        if (Lower(it.key()) == "custom:studentid" && it->is_string()) return it->get<std::string>();
    }
    return {};
}

}  // namespace

nlohmann::json RealtimeAuthorization::ToJournal() const {
    // Optional members are left out when empty or false, so an entry without "apiKey" was not an
    // API key attempt.
    nlohmann::json entry = {{"host", Host}, {"authorized", Authorized}};
    if (!Authorized) entry["error"] = ErrorType;
    if (ApiKey) entry["apiKey"] = true;
    if (!Sub.empty()) entry["sub"] = Sub;
    if (!TokenId.empty()) entry["tokenId"] = TokenId;
    if (!StudentId.empty()) entry["studentId"] = StudentId;
    return entry;
}

RealtimeAuthorization RealtimeAuthorizer::Check(const nlohmann::json& authorization, const std::string& apiHost,
                                                const std::string& apiKey) const {
    RealtimeAuthorization result;
    if (!authorization.is_object()) return Refused(result, "BadRequestException", "No authorization map");
    result.Host = authorization.value("host", "");
    if (result.Host != apiHost) {
        return Refused(result, "BadRequestException", "The host \"" + result.Host + "\" is not this API's");
    }
    // The presence of this member alone picks the path: a map that also holds a token is judged by
    // its key, with no fallback.
    if (authorization.contains("x-api-key")) {
        result.ApiKey = true;
        const auto& key = authorization["x-api-key"];
        if (!key.is_string() || key.get<std::string>() != apiKey) {
            return Refused(result, "UnauthorizedException", "You are not authorized to make this call.");
        }
        result.Authorized = true;
        return result;
    }
    const auto token = authorization.find("Authorization");
    if (token == authorization.end() || !token->is_string()) {
        return Refused(result, "UnauthorizedException", "Missing authorization");
    }
    const auto claims = _key.Verify(token->get<std::string>());
    if (!claims) return Refused(result, "UnauthorizedException", "Invalid token");
    // Copied before the issuer and expiry tests, so the journal can name a token that was refused
    // as expired.
    result.Sub = claims->value("sub", "");
    result.TokenId = claims->value("jti", "");
    result.StudentId = StudentClaim(*claims);
    if (claims->value("iss", "") != _issuer.Issuer() || claims->value("token_use", "") != "id") {
        return Refused(result, "UnauthorizedException", "Invalid token");
    }
    // A token is already expired in the second its "exp" names, and one without "exp" reads as 0
    // and is expired too.
    if (claims->value("exp", std::int64_t{0}) <= NowSeconds()) {
        return Refused(result, "UnauthorizedException", "Token has expired.");
    }
    result.Authorized = true;
    return result;
}

}  // namespace Tools::Standin
