/*
 * Maps the "upsertLumenspireStudentAttributes" field of a GraphQL response to a typed attribute
 * record.
 */
#pragma once

#include <optional>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Records/LumenspireStudentAttributes.h"

namespace Runtime::Records {

// Response data of the attribute upsert.
class UpsertLumenspireStudentAttributesQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Held by value and empty until set, so check it before use; copying this data copies the
    // attributes too.
    std::optional<Runtime::Records::LumenspireStudentAttributes> StudentAttributes;
};

KORVO_RECORD_JSON(UpsertLumenspireStudentAttributesQueryData,
    Platform::Json::Member("upsertLumenspireStudentAttributes", &UpsertLumenspireStudentAttributesQueryData::StudentAttributes))

}  // namespace Runtime::Records
