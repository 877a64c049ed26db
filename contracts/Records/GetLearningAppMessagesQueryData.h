/*
 * Maps the "getLearningAppMessages" field of a GraphQL response to a list of message records.
 */
#pragma once

#include <optional>
#include <vector>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/LearningAppMessage.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Response data of the message query.
class GetLearningAppMessagesQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // An absent list and a present list with no messages are different states, so check the
    // optional before iterating.
    std::optional<std::vector<Runtime::Records::LearningAppMessage>> LearningAppMessages;
};

KORVO_RECORD_JSON(GetLearningAppMessagesQueryData,
    Platform::Json::Member("getLearningAppMessages", &GetLearningAppMessagesQueryData::LearningAppMessages))

}  // namespace Runtime::Records
