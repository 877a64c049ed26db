#pragma once

#include <optional>

#include "game/platformdata/api/GetLearningAppMessagesInput.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Variables of the message query.
class GetLearningAppMessagesParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::GetLearningAppMessagesInput> Input;
};

KORVO_RECORD_JSON(GetLearningAppMessagesParameters,
    Platform::Json::Member("input", &GetLearningAppMessagesParameters::Input))

}  // namespace Runtime::Records
