#pragma once

#include "Platform/Json/Members.h"

namespace Game::Startup {

// Timing and limits of the game load's own retries (content/config/GameLoadConfig.json).
struct GameLoadConfig {
    // A failing load (on the server) or a failing start of the game services is retried
    // after a delay that starts here and doubles up to the maximum: quick recovery from a
    // blip, without hammering a backend that is down.
    double InitialRetryDelaySeconds = 1.0;
    double MaxRetryDelaySeconds = 60.0;

    // Manual retries never stop, but a player who keeps retrying is worth a warning in the
    // log (and so in the next error report). The warning's text names this number; it is
    // logged at every retry from number RetryWarningThreshold + 2 on (the seventh for 5),
    // counted since the last GameReady.
    int RetryWarningThreshold = 5;

    // Reloads requested after the multiplayer connection was lost: this many in a row
    // without reaching GameReady go through, the next one stops with error 1010 and
    // cancels the running load, so a session that keeps dropping does not reload forever.
    int MaxAutomaticRestarts = 5;
};

KORVO_JSON_MEMBERS(GameLoadConfig,
                   Platform::Json::Member("InitialRetryDelaySeconds", &GameLoadConfig::InitialRetryDelaySeconds),
                   Platform::Json::Member("MaxRetryDelaySeconds", &GameLoadConfig::MaxRetryDelaySeconds),
                   Platform::Json::Member("RetryWarningThreshold", &GameLoadConfig::RetryWarningThreshold),
                   Platform::Json::Member("MaxAutomaticRestarts", &GameLoadConfig::MaxAutomaticRestarts))

}  // namespace Game::Startup
