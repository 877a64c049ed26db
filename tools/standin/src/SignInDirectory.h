#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/standin/src/UserPoolStore.h"

namespace Tools::Standin {

struct AppClient {
    std::string ClientId;
    std::vector<std::string> RedirectUris;
    std::vector<std::string> IdentityProviders;
    // The OAuth scopes the hosted page may grant to the client; a request naming another
    // is refused. The fixture's "AllowedOAuthScopes", else every scope a pool knows.
    std::vector<std::string> AllowedOAuthScopes;

    bool AllowsScope(const std::string& scope) const;
};

// The user pool: its settings and app clients, read from the fixture signin.json at each
// start, and its accounts, kept in the store. The fixture's accounts are added to the
// store when it does not hold them yet (a fresh one holds none), so an account that
// changed (its password, its count of wrong passwords) stays as it was left.
class SignInDirectory {
public:
    // Throws std::runtime_error for a fixture it cannot read or take.
    SignInDirectory(const std::filesystem::path& fixtureFile, UserPoolStore& store);
    SignInDirectory(const SignInDirectory&) = delete;
    SignInDirectory& operator=(const SignInDirectory&) = delete;

    const std::string& UserPoolId() const { return _userPoolId; }
    const std::string& Region() const { return _region; }
    int TokenLifetimeSeconds() const { return _tokenLifetimeSeconds; }
    // How long a refresh token serves, 30 days unless the fixture says otherwise.
    int RefreshTokenLifetimeSeconds() const { return _refreshTokenLifetimeSeconds; }

    std::optional<AppClient> FindClient(const std::string& clientId) const;
    std::optional<PoolUser> FindUser(const std::string& username) const { return _store.FindUser(username); }
    std::optional<PoolUser> FindBySub(const std::string& sub) const { return _store.FindBySub(sub); }
    // The pool's user who signs in through the provider's page (the first one of it).
    std::optional<PoolUser> FindFederated(const std::string& provider) const { return _store.FindFederated(provider); }
    bool CheckPassword(const PoolUser& user, const std::string& password) const {
        return _store.CheckPassword(user.Sub, password);
    }
    void SetPassword(const PoolUser& user, const std::string& password) { _store.SetPassword(user.Sub, password); }
    void SetFailedAttempts(const PoolUser& user, int attempts) { _store.SetFailedAttempts(user.Sub, attempts); }
    // The accounts themselves, for what the pool does beyond signing in (new accounts,
    // reset codes, disabling).
    UserPoolStore& Store() { return _store; }

private:
    UserPoolStore& _store;
    std::string _userPoolId;
    std::string _region;
    int _tokenLifetimeSeconds = 3600;
    int _refreshTokenLifetimeSeconds = 30 * 24 * 3600;
    std::vector<AppClient> _clients;
};

}  // namespace Tools::Standin
