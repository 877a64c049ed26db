/*
 * Wraps the input record of the user-name check under the single GraphQL variable "input".
 */
#pragma once

#include <optional>

#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Records/CheckUsernameAvailabilityInput.h"

namespace Runtime::Records {

// Variables of the user-name check.
class CheckUsernameAvailabilityQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    // Empty by default, so a caller has to assign the input before the variables carry any.
    std::optional<Runtime::Records::CheckUsernameAvailabilityInput> Input;
};

KORVO_RECORD_JSON(CheckUsernameAvailabilityQueryParameters,
    Platform::Json::Member("input", &CheckUsernameAvailabilityQueryParameters::Input))

}  // namespace Runtime::Records
