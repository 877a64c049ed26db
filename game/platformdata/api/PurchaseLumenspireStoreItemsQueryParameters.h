/*
 * Wraps a purchase input as the variables object of the mutation, giving {"input": {...}}.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the purchase mutation.
class PurchaseLumenspireStoreItemsQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::PurchaseLumenspireStoreItemsInput> Input;
};

// GraphQL matches variables by name, so this key has to equal the variable that the mutation
// document declares, without its dollar sign.
KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsQueryParameters,
    Platform::Json::Member("input", &PurchaseLumenspireStoreItemsQueryParameters::Input))

}  // namespace Game::PlatformData
