#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KeySetCache.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/EmbeddedServicesOptions.h"

namespace Platform::Services::Detail {

// Who a checked ID token names.
struct VerifiedIdentity {
    std::string Issuer;
    std::string Subject;
    // The learning platform's student and user the user pool put in the token
    // ("custom:studentID", "custom:userID", the claim names compared ignoring case); empty
    // when the token names none (a server's or a teacher's sign-in).
    std::string StudentId;
    std::string UserId;
    // The user pool's role of the account ("custom:role", its name compared ignoring
    // case); empty when the token names none.
    std::string Role;
};

// Checks an OpenID Connect ID token the way a backend must before it names a player:
// its form (a JWS of three parts, RS256 with a "kid"), its signature against the key of
// that id in the issuer's published set, its issuer ("iss" equal to the provider's), its
// audience ("aud" naming one of the provider's client ids), its expiry ("exp" not past,
// "iat" not ahead, each within the tolerated clock skew) and its subject. Every refusal
// raises ServicesException InvalidToken saying which check failed; the token itself is
// never put into a message.
class OpenIdTokenValidator {
public:
    OpenIdTokenValidator(std::shared_ptr<Http::IHttpClient> http, const EmbeddedServicesOptions& options);

    // An unknown provider name raises InvalidArgument.
    Async::Task<VerifiedIdentity> ValidateAsync(std::string providerName, std::string idToken,
                                                Async::CancellationToken cancellation);

private:
    const OpenIdProvider& FindProvider(const std::string& name) const;

    const EmbeddedServicesOptions& _options;
    KeySetCache _keys;
};

}  // namespace Platform::Services::Detail
