/*
 * Wraps the input record of the sign-up under the single GraphQL variable "input".
 */
#pragma once

#include <optional>

#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/LumenspireSignUpInput.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Variables of the sign-up mutation.
class LumenspireSignUpParameters : public Runtime::Backend::GraphQlParameters {
public:
    // Starts empty; the parameters own the input by value once it is assigned.
    std::optional<Runtime::Records::LumenspireSignUpInput> Input;
};

KORVO_RECORD_JSON(LumenspireSignUpParameters,
    Platform::Json::Member("input", &LumenspireSignUpParameters::Input))

}  // namespace Runtime::Records
