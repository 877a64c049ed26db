/*
 * Maps the response field checkUsernameAvailability to an optional answer that starts empty, so a
 * response without one can be told apart from an answer whose two flags are both false.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UsernameAvailability.h"

namespace Game::PlatformData {

// Response data of the user-name check.
class CheckUsernameAvailabilityQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<Game::PlatformData::UsernameAvailability> UsernameAvailability;
};

KORVO_RECORD_JSON(CheckUsernameAvailabilityQueryData,
    Platform::Json::Member("checkUsernameAvailability", &CheckUsernameAvailabilityQueryData::UsernameAvailability))

}  // namespace Game::PlatformData
