#pragma once

#include <cstdint>

#include "Platform/Json/Members.h"

namespace Game::Multiplayer {

// The limits of the session's world services (content/config/WorldServicesConfig.json).
struct WorldServicesConfig {
    // The largest diamond change one request may ask for, either way. A session's rewards
    // and purchases move tens to a few hundred diamonds at once; 1000 leaves room for the
    // largest shop item while a forged request cannot empty or flood a balance.
    std::int32_t MaxDiamondChangePerRequest = 1000;
    // Changes asked for before the session runs, kept for its start. A player earns a
    // handful while joining; 16 keeps them all without letting a loop grow a queue.
    std::int32_t MaxPendingCurrencyChanges = 16;
    // The largest currency request body the server reads. A request is some 200 bytes of
    // JSON; 2048 is ten times that and still far below the layer's reliable-data limit.
    std::int32_t MaxCurrencyRequestBytes = 2048;
    // Transaction ids the server remembers to record each once. Far more than the
    // requests of a whole session of 64 players, so a replay is seen for its whole life.
    std::int32_t MaxRememberedTransactions = 4096;
    // Attempts of an unanswered platform call, the first included: three rides out a
    // short outage; the transaction id keeps a repeated one from counting twice.
    std::int32_t CurrencyCallAttempts = 3;
    // Seconds before an unanswered platform call counts as lost: past the GraphQL client's
    // own time-out, so that one reports first.
    double CurrencyCallTimeoutSeconds = 30.0;
    // Seconds between attempts: long enough for a restarting service, short enough that
    // the player's balance is recorded within a minute.
    double CurrencyRetryDelaySeconds = 5.0;
};

KORVO_JSON_MEMBERS(WorldServicesConfig,
                   Platform::Json::Member("MaxDiamondChangePerRequest",
                                          &WorldServicesConfig::MaxDiamondChangePerRequest),
                   Platform::Json::Member("MaxPendingCurrencyChanges", &WorldServicesConfig::MaxPendingCurrencyChanges),
                   Platform::Json::Member("MaxCurrencyRequestBytes", &WorldServicesConfig::MaxCurrencyRequestBytes),
                   Platform::Json::Member("MaxRememberedTransactions", &WorldServicesConfig::MaxRememberedTransactions),
                   Platform::Json::Member("CurrencyCallAttempts", &WorldServicesConfig::CurrencyCallAttempts),
                   Platform::Json::Member("CurrencyCallTimeoutSeconds",
                                          &WorldServicesConfig::CurrencyCallTimeoutSeconds),
                   Platform::Json::Member("CurrencyRetryDelaySeconds", &WorldServicesConfig::CurrencyRetryDelaySeconds))

}  // namespace Game::Multiplayer
