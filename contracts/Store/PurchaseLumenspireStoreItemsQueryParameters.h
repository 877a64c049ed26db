/*
 * Wraps the input record of a store purchase under the single GraphQL variable "input".
 */
#pragma once

#include <optional>

#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Store/PurchaseLumenspireStoreItemsInput.h"

namespace Runtime::Store {

// Variables of the purchase mutation.
class PurchaseLumenspireStoreItemsQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    // Empty by default; a caller assigns the input before sending, and the parameters then own
    // their copy.
    std::optional<Runtime::Store::PurchaseLumenspireStoreItemsInput> Input;
};

KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsQueryParameters,
    Platform::Json::Member("input", &PurchaseLumenspireStoreItemsQueryParameters::Input))

}  // namespace Runtime::Store
