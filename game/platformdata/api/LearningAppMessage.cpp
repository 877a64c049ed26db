/*
 * Keeps and searches the optional reward list of one side of a referral.
 */
#include "game/platformdata/api/LearningAppMessage.h"

namespace Game::PlatformData {

void ProcessLumenspireReferralRewards::AddCurrencyReward(const ProcessLumenspireReferralCurrencyReward& reward) {
    if (!CurrencyRewards) CurrencyRewards.emplace();
    CurrencyRewards->push_back(reward);
}

std::int32_t ProcessLumenspireReferralRewards::GeCurrencyRewardAmount(PlatformCurrency currency) const {
    if (!CurrencyRewards) return 0;
    // Amounts in the same currency are not added up: entries of 5 and 7 points give 5.
    for (const ProcessLumenspireReferralCurrencyReward& reward : *CurrencyRewards) {
        if (reward.Currency == currency) return reward.Amount;
    }
    return 0;
}

}  // namespace Game::PlatformData
