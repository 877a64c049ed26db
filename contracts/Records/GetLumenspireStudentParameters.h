/*
 * Wraps the input record of the student query under the single GraphQL variable "input".
 */
#pragma once

#include <optional>

#include "contracts/Records/GetLumenspireStudentInput.h"
#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Variables of the student query.
class GetLumenspireStudentParameters : public Runtime::Backend::GraphQlParameters {
public:
    // Starts empty; the parameters own the input by value once it is assigned.
    std::optional<Runtime::Records::GetLumenspireStudentInput> Input;
};

KORVO_RECORD_JSON(GetLumenspireStudentParameters,
    Platform::Json::Member("input", &GetLumenspireStudentParameters::Input))

}  // namespace Runtime::Records
