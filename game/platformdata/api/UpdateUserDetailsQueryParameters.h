#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UpdateUserDetails.h"

namespace Game::PlatformData {

// Variables of the user-details change.
class UpdateUserDetailsQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::UpdateUserDetailsInput> Input;
};

KORVO_RECORD_JSON(UpdateUserDetailsQueryParameters,
    Platform::Json::Member("input", &UpdateUserDetailsQueryParameters::Input))

}  // namespace Game::PlatformData
