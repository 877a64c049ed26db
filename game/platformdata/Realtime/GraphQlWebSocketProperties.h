#pragma once

namespace Game::PlatformData {

// The member names of every real-time protocol message.
struct GraphQlWebSocketProperties {
    static constexpr const char* Id = "id";
    static constexpr const char* Payload = "payload";
    static constexpr const char* Type = "type";
};

}  // namespace Game::PlatformData
