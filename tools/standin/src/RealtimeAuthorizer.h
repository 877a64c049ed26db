#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Tools::Standin {

class SigningKey;
class TokenIssuer;

// The outcome of checking one authorisation map ({"host", "Authorization"} or
// {"host", "x-api-key"}). Only claims that identify a token are kept, never the token.
struct RealtimeAuthorization {
    bool Authorized = false;
    std::string ErrorType;  // "UnauthorizedException" or "BadRequestException" when refused
    std::string Message;
    std::string Host;
    std::string Sub;        // of a token
    std::string TokenId;    // its "jti"
    std::string StudentId;  // its student claim, when it has one
    bool ApiKey = false;

    nlohmann::json ToJournal() const;
};

// Checks authorisation maps the way the hosted service does for a user pool: the host
// must be the API's, a token must be an ID token the stand-in signed (RS256 with its
// key, its issuer, not expired), given raw; an API key must be the configured one.
class RealtimeAuthorizer {
public:
    RealtimeAuthorizer(const SigningKey& key, const TokenIssuer& issuer) : _key(key), _issuer(issuer) {}

    RealtimeAuthorization Check(const nlohmann::json& authorization, const std::string& apiHost,
                                const std::string& apiKey) const;

private:
    const SigningKey& _key;
    const TokenIssuer& _issuer;
};

}  // namespace Tools::Standin
