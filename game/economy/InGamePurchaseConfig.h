#pragma once

#include "Platform/Json/Members.h"

namespace Game::Economy {

// How in-game purchases recover.
struct InGamePurchaseConfig {
    // Game seconds between tries of a refund that failed. Refunds wait on the backend
    // coming back, so a few seconds keeps the retries cheap without leaving the student
    // short for long.
    float RefundRetryIntervalSeconds = 5.0f;
};

KORVO_JSON_MEMBERS(InGamePurchaseConfig, Platform::Json::Member("RefundRetryIntervalSeconds",
                                                                &InGamePurchaseConfig::RefundRetryIntervalSeconds))

}  // namespace Game::Economy
