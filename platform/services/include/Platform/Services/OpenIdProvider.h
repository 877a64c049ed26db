#pragma once

#include <string>
#include <vector>

namespace Platform::Services {

// An identity provider whose ID tokens sign players in: the name a client signs in with
// ("oidc-" and the provider's own name), the issuer its tokens carry in "iss" (the key set is read from
// Issuer + "/.well-known/jwks.json") and the client ids a token's "aud" must name one of.
// The issuer must be https, or http on 127.0.0.1 or localhost (the local stand-in).
struct OpenIdProvider {
    std::string Name;
    std::string Issuer;
    std::vector<std::string> ClientIds;
};

}  // namespace Platform::Services
