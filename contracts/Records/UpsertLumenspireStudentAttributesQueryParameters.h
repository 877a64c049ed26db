/*
 * Wraps the input record of the attribute upsert under the single GraphQL variable "input".
 */
#pragma once

#include <optional>

#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Records/UpsertLumenspireStudentAttributesInput.h"

namespace Runtime::Records {

// Variables of the attribute upsert.
class UpsertLumenspireStudentAttributesQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    // Empty by default. An assigned input is owned by value, so later changes to the caller's
    // record do not reach it.
    std::optional<Runtime::Records::UpsertLumenspireStudentAttributesInput> Input;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesQueryParameters,
    Platform::Json::Member("input", &UpsertLumenspireStudentAttributesQueryParameters::Input))

}  // namespace Runtime::Records
