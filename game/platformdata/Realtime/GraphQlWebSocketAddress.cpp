#include "game/platformdata/Realtime/GraphQlWebSocketAddress.h"

#include <cstdint>
#include <span>
#include <stdexcept>

#include "base/serialization/Base64.h"
#include "game/platformdata/Realtime/GraphQlWebSocketConfig.h"
#include "game/platformdata/api/DatabaseConfig.h"

namespace Game::PlatformData {

namespace {

void ReplaceAll(std::string& text, std::string_view what) {
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

std::string Base64Of(std::string_view text) {
    return Base::Serialization::Base64::Encode(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace

std::string GraphQlWebSocketAddress::ApiId() const {
    std::string id = _database.GraphQlEndpoint;
    ReplaceAll(id, "https://");
    ReplaceAll(id, "." + _settings.GraphQlHostDomain + "/graphql");
    return id;
}

std::string GraphQlWebSocketAddress::Host() const {
    if (!_settings.Host.empty()) return _settings.Host;
    return ApiId() + "." + _settings.GraphQlHostDomain;
}

Platform::Json::Document GraphQlWebSocketAddress::Authorization(GraphQlAuthType authType,
                                                                const std::optional<std::string>& idToken) const {
    Platform::Json::Document map = Platform::Json::Document::object();
    switch (authType) {
        case GraphQlAuthType::ApiKey:
            map["host"] = Host();
            map["x-api-key"] = _database.AppSyncAPIKey;
            return map;
        case GraphQlAuthType::AuthorizationBearer:
            map["host"] = Host();
            map["Authorization"] = idToken.value_or("");
            return map;
    }
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'authType')");
}

std::string GraphQlWebSocketAddress::Url(const std::optional<std::string>& idToken) const {
    const std::string header = Authorization(GraphQlAuthType::AuthorizationBearer, idToken).dump();
    const std::string query = "header=" + FormUrlEncode(Base64Of(header)) + "&payload=" + FormUrlEncode(Base64Of("{}"));
    const std::string endpoint = _settings.RealtimeEndpoint.empty()
                                     ? "wss://" + ApiId() + "." + _settings.GraphQlWebSocketHostDomain + "/graphql"
                                     : _settings.RealtimeEndpoint;
    return endpoint + "?" + query;
}

std::string GraphQlWebSocketAddress::FormUrlEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
        if (safe) {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

}  // namespace Game::PlatformData
