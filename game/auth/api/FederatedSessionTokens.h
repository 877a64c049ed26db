#pragma once

#include <string>
#include <string_view>

#include "base/results/UtcDateTime.h"
#include "game/auth/api/AuthEnums.h"
#include "game/auth/api/UserSessionTokens.h"

namespace Game::Auth {

// The remembered session: the user-pool session and the provider it was obtained with,
// so that the next start restores it the same way.
struct FederatedSessionTokens : UserSessionTokens {
    FederatedProvider Provider = FederatedProvider::None;

    static FederatedSessionTokens FromCognitoUserSession(FederatedProvider provider, const UserSessionTokens& session);

    // While the device's clock is before the expiration time.
    bool IsValid() const;
    bool IsValid(Base::Results::UtcDateTime now) const { return now < ExpirationTime; }

    // One JSON object: "Provider" (number), "IdToken", "AccessToken", "RefreshToken",
    // "IssuedTime" and "ExpirationTime" (ISO 8601 in the local time zone, with offset).
    std::string ToJson() const;
    // Throws std::runtime_error (a message without any token) for text that is not such
    // an object; a missing member keeps its default.
    static FederatedSessionTokens FromJson(std::string_view text);
};

}  // namespace Game::Auth
