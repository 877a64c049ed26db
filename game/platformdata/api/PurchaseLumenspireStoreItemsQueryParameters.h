#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItemsInput.h"

namespace Runtime::Store {

// Variables of the purchase mutation.
class PurchaseLumenspireStoreItemsQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Store::PurchaseLumenspireStoreItemsInput> Input;
};

KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsQueryParameters,
    Platform::Json::Member("input", &PurchaseLumenspireStoreItemsQueryParameters::Input))

}  // namespace Runtime::Store
