/*
 * Types the purchase mutation's response so that callers reach the payment and the received assets
 * through one pointer.
 */
#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/PurchaseResult.h"

namespace Game::PlatformData {

// Response data of the purchase mutation.
class PurchaseLumenspireStoreItemsQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Null in a default-constructed object, so test it before following it.
    std::shared_ptr<Game::PlatformData::PurchaseResult> PurchaseResult;
};

// The key is the mutation's root field in the response, not the C++ member's name.
KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsQueryData,
    Platform::Json::Member("purchaseLumenspireStoreItems", &PurchaseLumenspireStoreItemsQueryData::PurchaseResult))

}  // namespace Game::PlatformData
