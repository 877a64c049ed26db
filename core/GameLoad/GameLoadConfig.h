#pragma once

#include "Platform/Json/Members.h"

namespace Runtime::GameLoad {

// Timing of the game load's own retries (content/config/GameLoadConfig.json).
struct GameLoadConfig {
    // A failing load (on the server) or a failing start of the game services is retried
    // after a delay that starts here and doubles up to the maximum: quick recovery from a
    // blip, without hammering a backend that is down.
    double InitialRetryDelaySeconds = 1.0;
    double MaxRetryDelaySeconds = 60.0;
};

KORVO_JSON_MEMBERS(GameLoadConfig,
                   Platform::Json::Member("InitialRetryDelaySeconds", &GameLoadConfig::InitialRetryDelaySeconds),
                   Platform::Json::Member("MaxRetryDelaySeconds", &GameLoadConfig::MaxRetryDelaySeconds))

}  // namespace Runtime::GameLoad
