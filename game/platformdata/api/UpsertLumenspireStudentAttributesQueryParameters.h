#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UpsertLumenspireStudentAttributes.h"

namespace Game::PlatformData {

// Variables of the attribute upsert.
class UpsertLumenspireStudentAttributesQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::UpsertLumenspireStudentAttributesInput> Input;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesQueryParameters,
    Platform::Json::Member("input", &UpsertLumenspireStudentAttributesQueryParameters::Input))

}  // namespace Game::PlatformData
