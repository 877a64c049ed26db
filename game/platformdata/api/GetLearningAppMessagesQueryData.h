/*
 * Receives the message query's answer by mapping its "getLearningAppMessages" field to a list of
 * messages.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Response data of the message query.
class GetLearningAppMessagesQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Test for a value before iterating: no value means no list was read, while an empty list
    // means nothing matched.
    std::optional<std::vector<Game::PlatformData::LearningAppMessage>> LearningAppMessages;
};

KORVO_RECORD_JSON(GetLearningAppMessagesQueryData,
    Platform::Json::Member("getLearningAppMessages", &GetLearningAppMessagesQueryData::LearningAppMessages))

}  // namespace Game::PlatformData
