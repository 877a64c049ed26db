#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Json/Document.h"
#include "game/platformdata/api/Fwd.h"
#include "game/platformdata/api/GraphQlRequestInfo.h"

namespace Game::PlatformData {

// Where the real-time client connects and how it says who it is, from the settings as
// they are now and the ID token of the moment.
class GraphQlWebSocketAddress {
public:
    GraphQlWebSocketAddress(const DatabaseConfig& database, const GraphQlWebSocketConfig& settings)
        : _database(database), _settings(settings) {}

    // The configured GraphQL endpoint with every "https://" and every
    // ".<GraphQlHostDomain>/graphql" removed (plain text replacement).
    std::string ApiId() const;
    // The Host setting, or "<api id>.<GraphQlHostDomain>".
    std::string Host() const;
    // {"host", then "x-api-key" (ApiKey) or "Authorization" (the raw ID token, empty
    // without one)}. Any other auth type throws std::out_of_range naming "authType".
    Platform::Json::Document Authorization(GraphQlAuthType authType, const std::optional<std::string>& idToken) const;
    // The endpoint, "?header=" and the Base64 of the AuthorizationBearer map as compact
    // JSON, "&payload=" and the Base64 of "{}", both URL-encoded form style.
    std::string Url(const std::optional<std::string>& idToken) const;

    // Letters, digits and "-_.!*()" stay, a space becomes "+", every other byte
    // "%xx" with lower-case hexadecimal digits.
    static std::string FormUrlEncode(std::string_view text);

private:
    const DatabaseConfig& _database;
    const GraphQlWebSocketConfig& _settings;
};

}  // namespace Game::PlatformData
