#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StoreItem.h"

namespace Runtime::Store {

// Response data of the store query.
class GetStoreItemsQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::optional<std::vector<Runtime::Store::StoreItem>> StoreItems;
};

KORVO_RECORD_JSON(GetStoreItemsQueryData,
    Platform::Json::Member("getStoreItems", &GetStoreItemsQueryData::StoreItems))

}  // namespace Runtime::Store
