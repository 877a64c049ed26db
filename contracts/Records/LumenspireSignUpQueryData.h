/*
 * Maps the "lumenspireSignUp" field of a GraphQL response to the typed output record.
 */
#pragma once

#include <optional>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/LumenspireSignUpOutput.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Response data of the sign-up mutation.
class LumenspireSignUpQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Empty until set. The JSON key is the mutation's name, not "Output".
    std::optional<Runtime::Records::LumenspireSignUpOutput> Output;
};

KORVO_RECORD_JSON(LumenspireSignUpQueryData,
    Platform::Json::Member("lumenspireSignUp", &LumenspireSignUpQueryData::Output))

}  // namespace Runtime::Records
