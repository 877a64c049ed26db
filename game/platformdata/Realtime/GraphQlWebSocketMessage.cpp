/*
 * Converts real-time protocol messages to and from JSON text. The two directions are not
 * symmetrical: ToJson writes the Payload document, while Parse fills only RawPayload, so a parsed
 * message written out again carries no payload. A message leaves Parse with a known type or not at
 * all.
 */
#include "game/platformdata/Realtime/GraphQlWebSocketMessage.h"

#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonLimits.h"
#include "game/platformdata/Realtime/GraphQlWebSocketProperties.h"

namespace Game::PlatformData {

namespace {

constexpr const char* InvalidMessage = "Invalid GraphQl WebSocket message";

}  // namespace

std::string GraphQlWebSocketMessage::ToJson() const {
    Platform::Json::Document json = Platform::Json::Document::object();
    json[GraphQlWebSocketProperties::Type] = Type;
    if (Id) json[GraphQlWebSocketProperties::Id] = *Id;
    if (Payload) json[GraphQlWebSocketProperties::Payload] = *Payload;
    return json.dump();
}

GraphQlWebSocketMessage GraphQlWebSocketMessage::Parse(std::string_view text) {
    // The payload is written out again below, which recurses once per level.
    if (auto refused = Platform::Json::CheckLimits(text)) throw Platform::Json::JsonError(*refused);
    const Platform::Json::Document json = Platform::Json::Document::parse(text);
    if (!json.is_object()) throw Platform::Json::JsonError(InvalidMessage);
    const auto type = json.find(GraphQlWebSocketProperties::Type);
    if (type == json.end()) throw Platform::Json::JsonError(InvalidMessage);
    const auto readType = Platform::Json::WireNames<GraphQlWebSocketMessageType>().FromJson(*type);
    if (!readType) throw Platform::Json::JsonError(InvalidMessage);

    GraphQlWebSocketMessage message;
    message.Type = *readType;
    const auto id = json.find(GraphQlWebSocketProperties::Id);
    // An id that is not a string, such as a number or null, is ignored rather than refused; Id
    // then stays empty.
    if (id != json.end() && id->is_string()) message.Id = id->get<std::string>();
    const auto payload = json.find(GraphQlWebSocketProperties::Payload);
    // A payload of JSON null still counts as present and gives the text "null"; only a missing
    // member leaves RawPayload empty.
    if (payload != json.end()) message.RawPayload = payload->dump(2);
    return message;
}

}  // namespace Game::PlatformData
