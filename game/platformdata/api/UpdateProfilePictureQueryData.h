#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/LumenspireStudent.h"

namespace Game::PlatformData {

// Response data of the profile-picture change: the updated student.
class UpdateProfilePictureQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::shared_ptr<Game::PlatformData::LumenspireStudent> LumenspireStudent;
};

KORVO_RECORD_JSON(UpdateProfilePictureQueryData,
    Platform::Json::Member("updateUserProfileImage", &UpdateProfilePictureQueryData::LumenspireStudent))

}  // namespace Game::PlatformData
