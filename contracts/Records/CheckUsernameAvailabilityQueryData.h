/*
 * Maps the "checkUsernameAvailability" field of a GraphQL response to a typed availability record.
 */
#pragma once

#include <optional>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Records/UsernameAvailability.h"

namespace Runtime::Records {

// Response data of the user-name check.
class CheckUsernameAvailabilityQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Empty until set, so test it before reading. The qualified type is needed because the member
    // shares its name.
    std::optional<Runtime::Records::UsernameAvailability> UsernameAvailability;
};

KORVO_RECORD_JSON(CheckUsernameAvailabilityQueryData,
    Platform::Json::Member("checkUsernameAvailability", &CheckUsernameAvailabilityQueryData::UsernameAvailability))

}  // namespace Runtime::Records
