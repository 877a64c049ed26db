#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Json/Document.h"
#include "game/platformdata/Realtime/GraphQlWebSocketMessageType.h"

namespace Game::PlatformData {

// One message of the real-time protocol. Written as {"type", "id" (when present),
// "payload" (when present)}; read from the same, keeping the payload as its JSON text.
class GraphQlWebSocketMessage {
public:
    GraphQlWebSocketMessage() = default;
    GraphQlWebSocketMessage(GraphQlWebSocketMessageType type, std::optional<std::string> id = std::nullopt,
                            std::optional<Platform::Json::Document> payload = std::nullopt)
        : Id(std::move(id)), Payload(std::move(payload)), Type(type) {}

    std::optional<std::string> Id;
    // The payload record, as JSON; used when sending.
    std::optional<Platform::Json::Document> Payload;
    GraphQlWebSocketMessageType Type = GraphQlWebSocketMessageType::ConnectionInit;
    // Filled when receiving: the "payload" member's JSON text, indented; never sent.
    std::optional<std::string> RawPayload;

    // Compact JSON text.
    std::string ToJson() const;
    // Throws Platform::Json::JsonError "Invalid GraphQl WebSocket message" for anything
    // but an object with a "type", "Unknown GraphQlWebSocketMessageType value: <text>"
    // for a type it does not know, CheckLimits' reason for a text past the JSON limits
    // (unparsed), and nlohmann's parse error for text that is no JSON.
    static GraphQlWebSocketMessage Parse(std::string_view text);
};

}  // namespace Game::PlatformData
