/*
 * Builds the optional filters of the store query and receives the items it returns. Unlike the
 * queries that wrap their values in an "input" record, the filters here are variables of the query
 * itself, so each sits at the top level of the JSON. A caller sets just the filters it wants and
 * reads the reply from the query-data record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StoreItem.h"

namespace Game::PlatformData {

// The store query's filters: each one left without a value is left out, so no
// filter at all sends {}.
class GetStoreItemsQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<std::string> LearningAppName;
    std::optional<std::string> ReferenceGrade;
    // Zero is a value, not the absence of a filter: 0 is sent as "minPrice": 0, while an empty
    // optional sends nothing. With 10 here and 50 in MaxPrice the variables are {"minPrice": 10,
    // "maxPrice": 50}.
    std::optional<std::int32_t> MinPrice;
    std::optional<std::int32_t> MaxPrice;
    std::optional<std::string> Category;
    std::optional<Game::PlatformData::PlatformCurrency> Currency;
};

// GraphQL tells a variable that is left out from one sent as null, so the Omit option is part of
// the query's meaning. A new filter needs the same option to keep the unfiltered query at {}.
KORVO_RECORD_JSON(GetStoreItemsQueryParameters,
                  Platform::Json::Member("learningAppName", &GetStoreItemsQueryParameters::LearningAppName,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("referenceGrade", &GetStoreItemsQueryParameters::ReferenceGrade,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("minPrice", &GetStoreItemsQueryParameters::MinPrice,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("maxPrice", &GetStoreItemsQueryParameters::MaxPrice,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("category", &GetStoreItemsQueryParameters::Category,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("currency", &GetStoreItemsQueryParameters::Currency,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

// Response data of the store query.
class GetStoreItemsQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // No value means no list was read; an empty list means that no item passed the filters.
    std::optional<std::vector<Game::PlatformData::StoreItem>> StoreItems;
};

KORVO_RECORD_JSON(GetStoreItemsQueryData, Platform::Json::Member("getStoreItems", &GetStoreItemsQueryData::StoreItems))

}  // namespace Game::PlatformData
