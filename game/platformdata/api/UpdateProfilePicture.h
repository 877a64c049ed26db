#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// A new profile picture address for a user.
class UpdateUserProfileImageInput {
public:
    std::optional<std::string> UserId;
    std::optional<std::string> ProfileImageURL;
};

KORVO_RECORD_JSON(UpdateUserProfileImageInput, Platform::Json::Member("userId", &UpdateUserProfileImageInput::UserId),
                  Platform::Json::Member("profileImageURL", &UpdateUserProfileImageInput::ProfileImageURL))

// Variables of the profile-picture change (the input travels as "userDetails").
class UpdateProfilePictureQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::UpdateUserProfileImageInput> Input;
};

KORVO_RECORD_JSON(UpdateProfilePictureQueryParameters,
                  Platform::Json::Member("userDetails", &UpdateProfilePictureQueryParameters::Input))

// Response data of the profile-picture change: the updated student.
class UpdateProfilePictureQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::shared_ptr<Game::PlatformData::LumenspireStudent> LumenspireStudent;
};

KORVO_RECORD_JSON(UpdateProfilePictureQueryData,
                  Platform::Json::Member("updateUserProfileImage", &UpdateProfilePictureQueryData::LumenspireStudent))

}  // namespace Game::PlatformData
