#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/PurchaseResult.h"

namespace Runtime::Store {

// Response data of the purchase mutation.
class PurchaseLumenspireStoreItemsQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::shared_ptr<Runtime::Store::PurchaseResult> PurchaseResult;
};

KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsQueryData,
    Platform::Json::Member("purchaseLumenspireStoreItems", &PurchaseLumenspireStoreItemsQueryData::PurchaseResult))

}  // namespace Runtime::Store
