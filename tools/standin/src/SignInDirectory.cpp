#include "tools/standin/src/SignInDirectory.h"

#include <fstream>
#include <stdexcept>

namespace Tools::Standin {

SignInDirectory::SignInDirectory(const SignInDirectory& other)
    : _userPoolId(other._userPoolId),
      _region(other._region),
      _tokenLifetimeSeconds(other._tokenLifetimeSeconds),
      _clients(other._clients) {
    std::lock_guard lock(other._mutex);
    _users = other._users;
}

SignInDirectory SignInDirectory::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("Cannot read the sign-in fixture " + file.string());
    const auto document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw std::runtime_error("The sign-in fixture is not a JSON object: " + file.string());
    SignInDirectory directory;
    directory._userPoolId = document.value("UserPoolId", "us-east-1_KorvoLocal");
    directory._region = document.value("Region", "us-east-1");
    directory._tokenLifetimeSeconds = document.value("TokenLifetimeSeconds", 3600);
    for (const auto& client : document.value("AppClients", nlohmann::json::array())) {
        directory._clients.push_back({client.at("ClientId").get<std::string>(),
                                      client.value("RedirectUris", std::vector<std::string>{}),
                                      client.value("IdentityProviders", std::vector<std::string>{})});
    }
    for (const auto& user : document.value("Users", nlohmann::json::array())) {
        PoolUser entry;
        entry.Username = user.at("Username").get<std::string>();
        entry.Password = user.value("Password", "");
        entry.Sub = user.at("Sub").get<std::string>();
        entry.FederatedProvider = user.value("FederatedProvider", "");
        entry.Attributes = user.value("Attributes", std::map<std::string, std::string>{});
        directory._users.push_back(std::move(entry));
    }
    return directory;
}

std::optional<AppClient> SignInDirectory::FindClient(const std::string& clientId) const {
    for (const auto& client : _clients)
        if (client.ClientId == clientId) return client;
    return std::nullopt;
}

std::optional<PoolUser> SignInDirectory::FindUser(const std::string& username) const {
    std::lock_guard lock(_mutex);
    for (const auto& user : _users) {
        // A pool with e-mail as an alias finds a user by the address too.
        const auto email = user.Attributes.find("email");
        if (user.Username == username || (email != user.Attributes.end() && email->second == username)) return user;
    }
    return std::nullopt;
}

std::optional<PoolUser> SignInDirectory::FindBySub(const std::string& sub) const {
    std::lock_guard lock(_mutex);
    for (const auto& user : _users)
        if (user.Sub == sub) return user;
    return std::nullopt;
}

std::optional<PoolUser> SignInDirectory::FindFederated(const std::string& provider) const {
    std::lock_guard lock(_mutex);
    for (const auto& user : _users)
        if (user.FederatedProvider == provider) return user;
    return std::nullopt;
}

void SignInDirectory::SetPassword(const std::string& username, const std::string& password) {
    std::lock_guard lock(_mutex);
    for (auto& user : _users)
        if (user.Username == username) user.Password = password;
}

}  // namespace Tools::Standin
