#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The user name to check, at the school it is for.
class CheckUsernameAvailabilityInput {
public:
    std::optional<std::string> Username;
    std::optional<std::string> PlatformSchoolId;
};

KORVO_RECORD_JSON(CheckUsernameAvailabilityInput,
    Platform::Json::Member("username", &CheckUsernameAvailabilityInput::Username),
    Platform::Json::Member("platformSchoolId", &CheckUsernameAvailabilityInput::PlatformSchoolId))

}  // namespace Game::PlatformData
