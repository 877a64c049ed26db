/*
 * Wraps the input record of the message query under the single GraphQL variable "input".
 */
#pragma once

#include <optional>

#include "contracts/Records/GetLearningAppMessagesInput.h"
#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Variables of the message query.
class GetLearningAppMessagesParameters : public Runtime::Backend::GraphQlParameters {
public:
    // Starts empty; the parameters own the input by value once it is assigned.
    std::optional<Runtime::Records::GetLearningAppMessagesInput> Input;
};

KORVO_RECORD_JSON(GetLearningAppMessagesParameters,
    Platform::Json::Member("input", &GetLearningAppMessagesParameters::Input))

}  // namespace Runtime::Records
