#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The messages of a student to mark as viewed.
class MarkLearningAppMessagesAsViewedInput {
public:
    std::optional<std::string> PlatformStudentId;
    std::optional<std::vector<std::string>> LearningAppMessageIds;
};

KORVO_RECORD_JSON(MarkLearningAppMessagesAsViewedInput,
    Platform::Json::Member("platformStudentId", &MarkLearningAppMessagesAsViewedInput::PlatformStudentId),
    Platform::Json::Member("learningAppMessageIds", &MarkLearningAppMessagesAsViewedInput::LearningAppMessageIds))

}  // namespace Game::PlatformData
