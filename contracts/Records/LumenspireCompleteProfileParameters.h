/*
 * Wraps the input record of the profile completion under the single GraphQL variable "input".
 */
#pragma once

#include <optional>

#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/LumenspireCompleteProfileInput.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Variables of the profile-completion mutation.
class LumenspireCompleteProfileParameters : public Runtime::Backend::GraphQlParameters {
public:
    // Empty by default; once assigned, the input is owned by value and lives as long as the
    // parameters.
    std::optional<Runtime::Records::LumenspireCompleteProfileInput> Input;
};

KORVO_RECORD_JSON(LumenspireCompleteProfileParameters,
    Platform::Json::Member("input", &LumenspireCompleteProfileParameters::Input))

}  // namespace Runtime::Records
