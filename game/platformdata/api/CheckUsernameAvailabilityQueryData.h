#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UsernameAvailability.h"

namespace Runtime::Records {

// Response data of the user-name check.
class CheckUsernameAvailabilityQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::optional<Runtime::Records::UsernameAvailability> UsernameAvailability;
};

KORVO_RECORD_JSON(CheckUsernameAvailabilityQueryData,
    Platform::Json::Member("checkUsernameAvailability", &CheckUsernameAvailabilityQueryData::UsernameAvailability))

}  // namespace Runtime::Records
