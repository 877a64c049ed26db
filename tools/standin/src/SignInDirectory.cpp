/*
 * Loads a user pool from a JSON fixture: settings and app clients stay in this object, while
 * accounts go to the store it refers to. All loading happens in the constructor, which throws when
 * the fixture is unusable; lookups of clients then work on the loaded list.
 */
#include "tools/standin/src/SignInDirectory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

namespace Tools::Standin {

namespace {

// The scopes a user pool's app client can be given.
const std::vector<std::string> PoolScopes = {"openid", "email", "phone", "profile", UserAdminScope};

}  // namespace

// Compares whole names, case included; an empty list allows nothing.
bool AppClient::AllowsScope(const std::string& scope) const {
    return std::find(AllowedOAuthScopes.begin(), AllowedOAuthScopes.end(), scope) != AllowedOAuthScopes.end();
}

SignInDirectory::SignInDirectory(const std::filesystem::path& fixtureFile, UserPoolStore& store) : _store(store) {
    std::ifstream in(fixtureFile);
    if (!in) throw std::runtime_error("Cannot read the sign-in fixture " + fixtureFile.string());
    // With exceptions off, a syntax error gives a discarded value, which the next check turns into
    // an error naming the file.
    const auto document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw std::runtime_error("The sign-in fixture is not a JSON object: " + fixtureFile.string());
    try {
        // value() falls back only when the member is absent; one of the wrong type throws and ends
        // in the catch below.
        _userPoolId = document.value("UserPoolId", "us-east-1_KorvoLocal");
        _region = document.value("Region", "us-east-1");
        _tokenLifetimeSeconds = document.value("TokenLifetimeSeconds", _tokenLifetimeSeconds);
        _refreshTokenLifetimeSeconds = document.value("RefreshTokenLifetimeSeconds", _refreshTokenLifetimeSeconds);
        for (const auto& client : document.value("AppClients", nlohmann::json::array())) {
            // ClientId is required, as at() throws without it. A client without AllowedOAuthScopes
            // gets all of PoolScopes, but one with an empty array gets none.
            _clients.push_back({client.at("ClientId").get<std::string>(),
                                client.value("RedirectUris", std::vector<std::string>{}),
                                client.value("IdentityProviders", std::vector<std::string>{}),
                                client.value("AllowedOAuthScopes", PoolScopes)});
        }
        for (const auto& user : document.value("Users", nlohmann::json::array())) {
            PoolUser entry;
            entry.Username = user.at("Username").get<std::string>();
            entry.Sub = user.at("Sub").get<std::string>();
            entry.FederatedProvider = user.value("FederatedProvider", "");
            entry.Attributes = user.value("Attributes", std::map<std::string, std::string>{});
            _store.AddAccount(entry, user.value("Password", ""));
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("The sign-in fixture " + fixtureFile.string() +
                                 " is not of the pool's shape: " + error.what());
    }
}

// Returns a copy; if two clients share an id, the first in the fixture wins.
std::optional<AppClient> SignInDirectory::FindClient(const std::string& clientId) const {
    for (const auto& client : _clients)
        if (client.ClientId == clientId) return client;
    return std::nullopt;
}

}  // namespace Tools::Standin
