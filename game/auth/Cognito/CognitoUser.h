#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/results/UtcDateTime.h"
#include "game/auth/api/UserSessionTokens.h"

namespace Game::Auth {

// One user of the user pool as the session holds it: the user name (the e-mail of a
// password user, none for a federated one), the app client and pool it signs in to, and
// its session tokens once a sign-in succeeded. Written only after a successful exchange.
class CognitoUser {
public:
    CognitoUser(std::optional<std::string> userName, std::string clientId, std::string userPoolId)
        : _userName(std::move(userName)), _clientId(std::move(clientId)), _userPoolId(std::move(userPoolId)) {}

    const std::optional<std::string>& UserName() const { return _userName; }
    const std::string& ClientId() const { return _clientId; }
    const std::string& UserPoolId() const { return _userPoolId; }

    // None until a sign-in succeeded, and again after SignOut.
    const std::optional<UserSessionTokens>& SessionTokens() const { return _session; }
    void SetSessionTokens(UserSessionTokens session) { _session = std::move(session); }
    // A session exists and `now` is before its expiration time.
    bool IsSessionValid(Base::Results::UtcDateTime now) const { return _session && now < _session->ExpirationTime; }

    // The local sign-out: the tokens are dropped (nothing is sent to the pool).
    void SignOut() { _session.reset(); }

private:
    std::optional<std::string> _userName;
    std::string _clientId;
    std::string _userPoolId;
    std::optional<UserSessionTokens> _session;
};

}  // namespace Game::Auth
