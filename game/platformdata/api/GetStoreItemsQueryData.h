/*
 * Receives the store query's answer by mapping the "getStoreItems" field to a list of store items.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StoreItem.h"

namespace Game::PlatformData {

// Response data of the store query.
class GetStoreItemsQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Check for a value before iterating, and keep an unread list apart from an empty one.
    std::optional<std::vector<Game::PlatformData::StoreItem>> StoreItems;
};

KORVO_RECORD_JSON(GetStoreItemsQueryData,
    Platform::Json::Member("getStoreItems", &GetStoreItemsQueryData::StoreItems))

}  // namespace Game::PlatformData
