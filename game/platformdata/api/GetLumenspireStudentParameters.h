/*
 * Wraps the student id record as the single "input" variable of the student query and maps it to
 * JSON.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GetLumenspireStudent.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the student query.
class GetLumenspireStudentParameters : public Game::PlatformData::GraphQlParameters {
public:
    // Empty until the caller assigns it; the id is set on the contained record, not here.
    std::optional<Game::PlatformData::GetLumenspireStudentInput> Input;
};

KORVO_RECORD_JSON(GetLumenspireStudentParameters,
    Platform::Json::Member("input", &GetLumenspireStudentParameters::Input))

}  // namespace Game::PlatformData
