#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Json/Members.h"

namespace Game::PlatformData {

// The payload of "connection_ack": the window within which the server sends something
// ("ka" at least), in milliseconds.
struct ConnectionAckPayload {
    std::optional<std::int64_t> ConnectionTimeoutMs;
};

KORVO_JSON_MEMBERS(ConnectionAckPayload,
                   Platform::Json::Member("connectionTimeoutMs", &ConnectionAckPayload::ConnectionTimeoutMs))

}  // namespace Game::PlatformData
