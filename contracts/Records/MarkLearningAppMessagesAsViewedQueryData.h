/*
 * Maps the "markLearningAppMessagesAsViewed" field of a GraphQL response to a list of message
 * records, the same record type the message query returns.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/LearningAppMessage.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Response data of the mark-as-viewed mutation: the messages marked.
class MarkLearningAppMessagesAsViewedQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Check presence first: an absent list is not the same as a list with no messages.
    std::optional<std::vector<Runtime::Records::LearningAppMessage>> LearningAppMessages;
};

KORVO_RECORD_JSON(MarkLearningAppMessagesAsViewedQueryData,
    Platform::Json::Member("markLearningAppMessagesAsViewed", &MarkLearningAppMessagesAsViewedQueryData::LearningAppMessages))

}  // namespace Runtime::Records
