#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/LumenspireStudentAttributes.h"

namespace Game::PlatformData {

// Response data of the attribute upsert.
class UpsertLumenspireStudentAttributesQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<Game::PlatformData::LumenspireStudentAttributes> StudentAttributes;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesQueryData,
    Platform::Json::Member("upsertLumenspireStudentAttributes", &UpsertLumenspireStudentAttributesQueryData::StudentAttributes))

}  // namespace Game::PlatformData
