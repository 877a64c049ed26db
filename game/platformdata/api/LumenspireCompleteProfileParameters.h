#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/LumenspireCompleteProfileInput.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Variables of the profile-completion mutation.
class LumenspireCompleteProfileParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::LumenspireCompleteProfileInput> Input;
};

KORVO_RECORD_JSON(LumenspireCompleteProfileParameters,
    Platform::Json::Member("input", &LumenspireCompleteProfileParameters::Input))

}  // namespace Runtime::Records
