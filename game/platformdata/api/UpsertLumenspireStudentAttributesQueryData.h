#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/LumenspireStudentAttributes.h"

namespace Runtime::Records {

// Response data of the attribute upsert.
class UpsertLumenspireStudentAttributesQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::optional<Runtime::Records::LumenspireStudentAttributes> StudentAttributes;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesQueryData,
    Platform::Json::Member("upsertLumenspireStudentAttributes", &UpsertLumenspireStudentAttributesQueryData::StudentAttributes))

}  // namespace Runtime::Records
