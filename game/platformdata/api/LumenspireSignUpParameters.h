#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/LumenspireSignUpInput.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Variables of the sign-up mutation.
class LumenspireSignUpParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::LumenspireSignUpInput> Input;
};

KORVO_RECORD_JSON(LumenspireSignUpParameters,
    Platform::Json::Member("input", &LumenspireSignUpParameters::Input))

}  // namespace Runtime::Records
