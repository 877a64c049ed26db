/*
 * Receives the result of the mutation as an optional list of messages, read from the key
 * "markLearningAppMessagesAsViewed".
 */
#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Response data of the mark-as-viewed mutation: the messages marked.
class MarkLearningAppMessagesAsViewedQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // An absent list is distinct from an empty one, which is a present result without messages.
    std::optional<std::vector<Game::PlatformData::LearningAppMessage>> LearningAppMessages;
};

KORVO_RECORD_JSON(MarkLearningAppMessagesAsViewedQueryData,
    Platform::Json::Member("markLearningAppMessagesAsViewed", &MarkLearningAppMessagesAsViewedQueryData::LearningAppMessages))

}  // namespace Game::PlatformData
