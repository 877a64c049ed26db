#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/MarkLearningAppMessagesAsViewedInput.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Variables of the mark-as-viewed mutation.
class MarkLearningAppMessagesAsViewedParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::MarkLearningAppMessagesAsViewedInput> Input;
};

KORVO_RECORD_JSON(MarkLearningAppMessagesAsViewedParameters,
    Platform::Json::Member("input", &MarkLearningAppMessagesAsViewedParameters::Input))

}  // namespace Runtime::Records
