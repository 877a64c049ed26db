#pragma once

#include <string>
#include <string_view>

#include "game/auth/api/Fwd.h"

namespace Game::Auth {

// Where the user pool and its hosted sign-in domain are reached. The region is looked up
// in the list of regions that host user pools, so only a known name ever becomes part of
// a host name.
class CognitoEndpoint {
public:
    static bool IsKnownRegion(std::string_view regionName);
    // std::invalid_argument "Invalid region name: " + the name for an unknown region.
    static void RequireRegion(std::string_view regionName);

    // UserPoolEndpointTemplate with "{0}" replaced by the region; std::invalid_argument for
    // an unknown region or an address RequireSecureUrl refuses.
    static std::string UserPoolUrl(const AuthenticationConfig& config);
    // The "iss" of the pool's tokens: the pool's address without its last "/", then "/"
    // and the pool's id; the key set is published under it.
    static std::string Issuer(const AuthenticationConfig& config);

    // An absolute https address, or http to 127.0.0.1, [::1] or localhost (the local
    // stand-in): secrets cross it. std::invalid_argument naming `what` otherwise, and for
    // an address with user information or characters that do not belong in one.
    static void RequireSecureUrl(const std::string& url, std::string_view what);
};

}  // namespace Game::Auth
