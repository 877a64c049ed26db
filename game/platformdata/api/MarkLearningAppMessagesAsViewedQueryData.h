#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Response data of the mark-as-viewed mutation: the messages marked.
class MarkLearningAppMessagesAsViewedQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::optional<std::vector<Runtime::Records::LearningAppMessage>> LearningAppMessages;
};

KORVO_RECORD_JSON(MarkLearningAppMessagesAsViewedQueryData,
    Platform::Json::Member("markLearningAppMessagesAsViewed", &MarkLearningAppMessagesAsViewedQueryData::LearningAppMessages))

}  // namespace Runtime::Records
