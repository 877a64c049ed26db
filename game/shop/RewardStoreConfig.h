#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/shop/StoreItemPrice.h"

namespace Game::Shop {

// How Robux are sold on the learning platform's store.
struct RewardStoreConfig {
    // The platform store item that stands for a Robux bundle.
    std::string RobuxStoreItemName = "Robux";
    std::int32_t MinRobuxPurchaseAmount = 100;
    // Robux per bundle until the platform's Robux item has been found.
    std::int32_t DefaultRobuxBundleSize = 10;
    std::vector<StoreItemPrice> RobuxBundlePrices;
    // The share of a Roblox pass price that reaches the student.
    float RobuxPassConversionRate = 0.7f;
    // Game seconds the store lookup at GameReady may take. The lookup only refines the
    // bundle size shown; a platform that does not answer within half a minute is down,
    // and the default bundle size serves meanwhile.
    float RobuxStoreItemLookupTimeoutSeconds = 30.0f;
    // Game seconds between tries of a coin refund (after a refused order) that failed.
    // Refunds wait on the backend coming back, so a few seconds keeps the retries cheap
    // without leaving the student short for long.
    float RefundRetryIntervalSeconds = 5.0f;
    // Real seconds a sign-out waits for an order whose coins are out, so that a refund it
    // brings is kept while the student can still be written for. An order the platform
    // has not answered within twenty seconds is lost to a dead connection, and the
    // student asked to leave.
    float SignOutWaitSeconds = 20.0f;
};

KORVO_JSON_MEMBERS(RewardStoreConfig,
                   Platform::Json::Member("RobuxStoreItemName", &RewardStoreConfig::RobuxStoreItemName),
                   Platform::Json::Member("MinRobuxPurchaseAmount", &RewardStoreConfig::MinRobuxPurchaseAmount),
                   Platform::Json::Member("DefaultRobuxBundleSize", &RewardStoreConfig::DefaultRobuxBundleSize),
                   Platform::Json::Member("RobuxBundlePrices", &RewardStoreConfig::RobuxBundlePrices),
                   Platform::Json::Member("RobuxPassConversionRate", &RewardStoreConfig::RobuxPassConversionRate),
                   Platform::Json::Member("RobuxStoreItemLookupTimeoutSeconds",
                                          &RewardStoreConfig::RobuxStoreItemLookupTimeoutSeconds),
                   Platform::Json::Member("RefundRetryIntervalSeconds", &RewardStoreConfig::RefundRetryIntervalSeconds),
                   Platform::Json::Member("SignOutWaitSeconds", &RewardStoreConfig::SignOutWaitSeconds))

}  // namespace Game::Shop
