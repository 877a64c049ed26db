#pragma once

#include <optional>

#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Records/UpdateUserProfileImageInput.h"

namespace Runtime::Records {

// Variables of the profile-picture change (the input travels as "userDetails").
class UpdateProfilePictureQueryParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::UpdateUserProfileImageInput> Input;
};

KORVO_RECORD_JSON(UpdateProfilePictureQueryParameters,
    Platform::Json::Member("userDetails", &UpdateProfilePictureQueryParameters::Input))

}  // namespace Runtime::Records
