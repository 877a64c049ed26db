#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Json/Members.h"

namespace Game::Multiplayer {

// The session start's time-outs and retries (content/config/GameServerRetryConfig.json).
struct GameServerRetryConfig {
    // Seconds allowed to establish the connection; the connection screen counts down from it.
    float ConnectTimeoutDuration = 10.0f;
    // Seconds before that screen replaces its reconnecting popup by countdown notices.
    float ReconnectPopupDisplayDelay = 3.0f;
    // One start attempt per entry; entry i is the wait in milliseconds after failed attempt i.
    std::vector<std::int32_t> ServerRetryIntervals;
};

KORVO_JSON_MEMBERS(GameServerRetryConfig,
                   Platform::Json::Member("ConnectTimeoutDuration", &GameServerRetryConfig::ConnectTimeoutDuration),
                   Platform::Json::Member("ReconnectPopupDisplayDelay",
                                          &GameServerRetryConfig::ReconnectPopupDisplayDelay),
                   Platform::Json::Member("ServerRetryIntervals", &GameServerRetryConfig::ServerRetryIntervals))

}  // namespace Game::Multiplayer
