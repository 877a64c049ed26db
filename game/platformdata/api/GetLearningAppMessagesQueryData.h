#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Response data of the message query.
class GetLearningAppMessagesQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::optional<std::vector<Runtime::Records::LearningAppMessage>> LearningAppMessages;
};

KORVO_RECORD_JSON(GetLearningAppMessagesQueryData,
    Platform::Json::Member("getLearningAppMessages", &GetLearningAppMessagesQueryData::LearningAppMessages))

}  // namespace Runtime::Records
