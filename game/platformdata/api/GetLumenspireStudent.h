#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Names the student whose platform record is asked for.
class GetLumenspireStudentInput {
public:
    std::optional<std::string> PlatformStudentId;
};

KORVO_RECORD_JSON(GetLumenspireStudentInput,
    Platform::Json::Member("platformStudentId", &GetLumenspireStudentInput::PlatformStudentId))

}  // namespace Game::PlatformData
