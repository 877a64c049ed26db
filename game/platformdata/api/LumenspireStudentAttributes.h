/*
 * Wraps the attribute list in the same optional vector type that
 * LumenspireStudent::UpdateAttributes takes, so it can be merged into a student without
 * conversion.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentExtendedAttribute.h"

namespace Game::PlatformData {

// The student's attributes after an upsert.
class LumenspireStudentAttributes {
public:
    std::optional<std::vector<Game::PlatformData::StudentExtendedAttribute>> Attributes;
};

KORVO_RECORD_JSON(LumenspireStudentAttributes,
    Platform::Json::Member("attributes", &LumenspireStudentAttributes::Attributes))

}  // namespace Game::PlatformData
