/*
 * Pairs an amount with the platform currency it is paid in; ProcessLumenspireReferralRewards holds
 * a list of these.
 */
#pragma once

#include <cstdint>

#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One currency reward of a referral.
class ProcessLumenspireReferralCurrencyReward {
public:
    std::int32_t Amount = 0;
    // A reward built without a currency counts as Point, written to JSON as "points", with an
    // amount of 0.
    Game::PlatformData::PlatformCurrency Currency = Game::PlatformData::PlatformCurrency::Point;
};

KORVO_RECORD_JSON(ProcessLumenspireReferralCurrencyReward,
    Platform::Json::Member("amount", &ProcessLumenspireReferralCurrencyReward::Amount),
    Platform::Json::Member("currency", &ProcessLumenspireReferralCurrencyReward::Currency))

}  // namespace Game::PlatformData
