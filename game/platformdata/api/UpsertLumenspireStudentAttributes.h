#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentExtendedAttribute.h"

namespace Game::PlatformData {

// Extended attributes to create or change for a student.
class UpsertLumenspireStudentAttributesInput {
public:
    std::optional<std::string> PlatformStudentId;
    std::optional<std::vector<Game::PlatformData::StudentExtendedAttribute>> Attributes;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesInput,
    Platform::Json::Member("platformStudentId", &UpsertLumenspireStudentAttributesInput::PlatformStudentId),
    Platform::Json::Member("attributes", &UpsertLumenspireStudentAttributesInput::Attributes))

}  // namespace Game::PlatformData
