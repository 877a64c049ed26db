#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Tools::Standin {

// The upgrade request of the hosted GraphQL service's real-time endpoint:
// "/graphql?header=<Base64 of the authorisation JSON>&payload=<Base64 of {}>", each value
// URL-encoded. Parse takes the request target apart.
struct RealtimeHandshake {
    nlohmann::json Header;   // {"host": ..., "Authorization": ...} or {"host", "x-api-key"}
    nlohmann::json Payload;  // {} for every known client

    // None, with the reason in `error`, for another path, a missing parameter, or one
    // that is not URL-encoded Base64 of a JSON object.
    static std::optional<RealtimeHandshake> Parse(std::string_view target, std::string& error);

    // %XX escapes (either letter case) and "+" as a space; none for a broken escape.
    static std::optional<std::string> UrlDecode(std::string_view text);
    // Standard alphabet with "=" padding; none for anything else.
    static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace Tools::Standin
