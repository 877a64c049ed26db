/*
 * Maps the "purchaseLumenspireStoreItems" field of a GraphQL response to a shared purchase result.
 */
#pragma once

#include <memory>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Store/PurchaseResult.h"

namespace Runtime::Store {

// Response data of the purchase mutation.
class PurchaseLumenspireStoreItemsQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Null until set, so test it before reading. The type is qualified because the member has the
    // same name.
    std::shared_ptr<Runtime::Store::PurchaseResult> PurchaseResult;
};

KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsQueryData,
    Platform::Json::Member("purchaseLumenspireStoreItems", &PurchaseLumenspireStoreItemsQueryData::PurchaseResult))

}  // namespace Runtime::Store
