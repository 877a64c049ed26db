#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tools::Standin {

struct AppClient {
    std::string ClientId;
    std::vector<std::string> RedirectUris;
    std::vector<std::string> IdentityProviders;
};

struct PoolUser {
    std::string Username;
    std::string Password;  // empty for a federated user: it has none in the pool
    std::string Sub;
    std::string FederatedProvider;
    std::map<std::string, std::string> Attributes;
};

// The user pool's fixture: app clients and users, read from signin.json. Passwords change
// in memory only, so every start begins from the fixture.
class SignInDirectory {
public:
    static SignInDirectory Load(const std::filesystem::path& file);

    const std::string& UserPoolId() const { return _userPoolId; }
    const std::string& Region() const { return _region; }
    int TokenLifetimeSeconds() const { return _tokenLifetimeSeconds; }

    std::optional<AppClient> FindClient(const std::string& clientId) const;
    std::optional<PoolUser> FindUser(const std::string& username) const;
    std::optional<PoolUser> FindBySub(const std::string& sub) const;
    // The pool's user who signs in through the provider's page (the first one of it).
    std::optional<PoolUser> FindFederated(const std::string& provider) const;
    void SetPassword(const std::string& username, const std::string& password);

    SignInDirectory(const SignInDirectory& other);
    SignInDirectory() = default;

private:
    std::string _userPoolId;
    std::string _region;
    int _tokenLifetimeSeconds = 3600;
    std::vector<AppClient> _clients;
    std::vector<PoolUser> _users;
    mutable std::mutex _mutex;
};

}  // namespace Tools::Standin
