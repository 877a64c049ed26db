#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UpdateUserProfileImageInput.h"

namespace Runtime::Records {

// Variables of the profile-picture change (the input travels as "userDetails").
class UpdateProfilePictureQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::UpdateUserProfileImageInput> Input;
};

KORVO_RECORD_JSON(UpdateProfilePictureQueryParameters,
    Platform::Json::Member("userDetails", &UpdateProfilePictureQueryParameters::Input))

}  // namespace Runtime::Records
