/*
 * Turns received bytes into a JSON object, checking the encoding before parsing; `why` is written
 * only on refusal.
 */
#include "game/multiplayer/api/ReliableJsonBody.h"

#include "Platform/Net/ByteCodec.h"

namespace Game::Multiplayer {

std::optional<nlohmann::json> ParseReliableJsonObject(std::span<const std::uint8_t> body, std::string& why) {
    const std::string text(body.begin(), body.end());
    if (!Platform::Net::ByteReader::IsValidUtf8(text)) {
        why = "it is not UTF-8";
        return std::nullopt;
    }
    // The false argument turns parse exceptions off, so malformed text comes back as a discarded
    // value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        why = "it is not a JSON object";
        return std::nullopt;
    }
    return json;
}

}  // namespace Game::Multiplayer
