#pragma once

#include <cstdint>

#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// One currency reward of a referral.
class ProcessLumenspireReferralCurrencyReward {
public:
    std::int32_t Amount = 0;
    Runtime::Records::PlatformCurrency Currency = Runtime::Records::PlatformCurrency::Point;
};

KORVO_RECORD_JSON(ProcessLumenspireReferralCurrencyReward,
    Platform::Json::Member("amount", &ProcessLumenspireReferralCurrencyReward::Amount),
    Platform::Json::Member("currency", &ProcessLumenspireReferralCurrencyReward::Currency))

}  // namespace Runtime::Records
