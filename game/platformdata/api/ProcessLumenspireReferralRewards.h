#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/ProcessLumenspireReferralCurrencyReward.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The rewards of one side of a referral.
class ProcessLumenspireReferralRewards {
public:
    std::optional<std::vector<Game::PlatformData::ProcessLumenspireReferralCurrencyReward>> CurrencyRewards;

    // Appends one reward (the list is made when there is none).
    void AddCurrencyReward(const ProcessLumenspireReferralCurrencyReward& reward);
    // The amount of the first reward in that currency; 0 when there is none.
    std::int32_t GeCurrencyRewardAmount(PlatformCurrency currency) const;
};

KORVO_RECORD_JSON(ProcessLumenspireReferralRewards,
    Platform::Json::Member("currencyRewards", &ProcessLumenspireReferralRewards::CurrencyRewards,
                           {.NullValues = Platform::Json::Nulls::Omit}))

}  // namespace Game::PlatformData
