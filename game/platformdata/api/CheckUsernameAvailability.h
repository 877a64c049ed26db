#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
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

// Variables of the user-name check.
class CheckUsernameAvailabilityQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::CheckUsernameAvailabilityInput> Input;
};

KORVO_RECORD_JSON(CheckUsernameAvailabilityQueryParameters,
                  Platform::Json::Member("input", &CheckUsernameAvailabilityQueryParameters::Input))

// The platform's answer to a user-name check: the name can be taken, and is not refused as
// inappropriate.
class UsernameAvailability {
public:
    bool IsAvailable = false;
    bool IsAppropriate = false;
};

KORVO_RECORD_JSON(UsernameAvailability, Platform::Json::Member("isAvailable", &UsernameAvailability::IsAvailable),
                  Platform::Json::Member("isAppropriate", &UsernameAvailability::IsAppropriate))

// Response data of the user-name check.
class CheckUsernameAvailabilityQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<Game::PlatformData::UsernameAvailability> UsernameAvailability;
};

KORVO_RECORD_JSON(CheckUsernameAvailabilityQueryData,
                  Platform::Json::Member("checkUsernameAvailability",
                                         &CheckUsernameAvailabilityQueryData::UsernameAvailability))

}  // namespace Game::PlatformData
