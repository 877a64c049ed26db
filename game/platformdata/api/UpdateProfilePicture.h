#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UpdateUserProfileImageInput.h"

namespace Game::PlatformData {

// Variables of the profile-picture change (the input travels as "userDetails").
class UpdateProfilePictureQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::UpdateUserProfileImageInput> Input;
};

KORVO_RECORD_JSON(UpdateProfilePictureQueryParameters,
    Platform::Json::Member("userDetails", &UpdateProfilePictureQueryParameters::Input))

}  // namespace Game::PlatformData
