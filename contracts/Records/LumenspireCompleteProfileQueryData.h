/*
 * Maps the "lumenspireCompleteProfile" field of a GraphQL response to the typed output record.
 */
#pragma once

#include <optional>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/LumenspireCompleteProfileOutput.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Response data of the profile-completion mutation.
class LumenspireCompleteProfileQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Empty until set, so check it before use. The JSON key is the mutation's name, not "Output".
    std::optional<Runtime::Records::LumenspireCompleteProfileOutput> Output;
};

KORVO_RECORD_JSON(LumenspireCompleteProfileQueryData,
    Platform::Json::Member("lumenspireCompleteProfile", &LumenspireCompleteProfileQueryData::Output))

}  // namespace Runtime::Records
