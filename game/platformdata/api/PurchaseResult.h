/*
 * Pairs the single payment of a purchase with the list of asset records that came with it, both
 * filled from the response.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentAssetTransaction.h"
#include "game/platformdata/api/StudentCurrencyTransaction.h"

namespace Game::PlatformData {

// What one purchase did: the payment and one transaction per asset received.
class PurchaseResult {
public:
    std::shared_ptr<Game::PlatformData::StudentCurrencyTransaction> CurrencyTransaction;
    // Singular here, but the JSON member is "assetTransactions". An absent list and an empty one
    // are different states, so check for a value before iterating.
    std::optional<std::vector<Game::PlatformData::StudentAssetTransaction>> AssetTransaction;
};

KORVO_RECORD_JSON(PurchaseResult,
    Platform::Json::Member("currencyTransaction", &PurchaseResult::CurrencyTransaction),
    Platform::Json::Member("assetTransactions", &PurchaseResult::AssetTransaction))

}  // namespace Game::PlatformData
