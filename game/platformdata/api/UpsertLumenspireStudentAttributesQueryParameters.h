#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UpsertLumenspireStudentAttributesInput.h"

namespace Runtime::Records {

// Variables of the attribute upsert.
class UpsertLumenspireStudentAttributesQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::UpsertLumenspireStudentAttributesInput> Input;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesQueryParameters,
    Platform::Json::Member("input", &UpsertLumenspireStudentAttributesQueryParameters::Input))

}  // namespace Runtime::Records
