#pragma once

#include "Platform/Json/Members.h"

namespace Game::Economy {

// How in-game purchases recover.
struct InGamePurchaseConfig {
    // Game seconds between tries of a refund that failed. Refunds wait on the backend
    // coming back, so a few seconds keeps the retries cheap without leaving the student
    // short for long.
    float RefundRetryIntervalSeconds = 5.0f;
    // Real seconds a sign-out waits for a purchase whose price is out (paid, not yet
    // granted or given back), so that a refund it brings is kept while the student can
    // still be written for. The backend answers in well under that; a call still open
    // after ten seconds is hung, and the student asked to leave.
    float SignOutWaitSeconds = 10.0f;
};

KORVO_JSON_MEMBERS(InGamePurchaseConfig,
                   Platform::Json::Member("RefundRetryIntervalSeconds",
                                          &InGamePurchaseConfig::RefundRetryIntervalSeconds),
                   Platform::Json::Member("SignOutWaitSeconds", &InGamePurchaseConfig::SignOutWaitSeconds))

}  // namespace Game::Economy
