#pragma once

#include <optional>

#include "game/platformdata/api/GetLumenspireStudentInput.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Variables of the student query.
class GetLumenspireStudentParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::GetLumenspireStudentInput> Input;
};

KORVO_RECORD_JSON(GetLumenspireStudentParameters,
    Platform::Json::Member("input", &GetLumenspireStudentParameters::Input))

}  // namespace Runtime::Records
