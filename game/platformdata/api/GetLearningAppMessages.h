#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/LearningAppMessageType.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Asks for the student's messages of these kinds that are (or are not) viewed.
class GetLearningAppMessagesInput {
public:
    std::optional<std::string> PlatformStudentId;
    std::optional<std::string> LearningAppName;
    std::optional<std::vector<Game::PlatformData::LearningAppMessageType>> MessageTypes;
    bool Viewed = false;
};

KORVO_RECORD_JSON(GetLearningAppMessagesInput,
    Platform::Json::Member("platformStudentId", &GetLearningAppMessagesInput::PlatformStudentId),
    Platform::Json::Member("learningAppName", &GetLearningAppMessagesInput::LearningAppName),
    Platform::Json::Member("messageTypes", &GetLearningAppMessagesInput::MessageTypes),
    Platform::Json::Member("viewed", &GetLearningAppMessagesInput::Viewed))

}  // namespace Game::PlatformData
