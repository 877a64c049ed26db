/*
 * Nests the user-name check's input under the GraphQL variable named input; the optional starts
 * empty, so it has to be emplaced or assigned before the name and school are filled in.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/CheckUsernameAvailability.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the user-name check.
class CheckUsernameAvailabilityQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::CheckUsernameAvailabilityInput> Input;
};

KORVO_RECORD_JSON(CheckUsernameAvailabilityQueryParameters,
    Platform::Json::Member("input", &CheckUsernameAvailabilityQueryParameters::Input))

}  // namespace Game::PlatformData
