#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/CheckUsernameAvailabilityInput.h"

namespace Runtime::Records {

// Variables of the user-name check.
class CheckUsernameAvailabilityQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::CheckUsernameAvailabilityInput> Input;
};

KORVO_RECORD_JSON(CheckUsernameAvailabilityQueryParameters,
    Platform::Json::Member("input", &CheckUsernameAvailabilityQueryParameters::Input))

}  // namespace Runtime::Records
