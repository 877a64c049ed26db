#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UpdateUserDetailsInput.h"

namespace Runtime::Records {

// Variables of the user-details change.
class UpdateUserDetailsQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::UpdateUserDetailsInput> Input;
};

KORVO_RECORD_JSON(UpdateUserDetailsQueryParameters,
    Platform::Json::Member("input", &UpdateUserDetailsQueryParameters::Input))

}  // namespace Runtime::Records
