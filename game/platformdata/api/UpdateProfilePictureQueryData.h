#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/LumenspireStudent.h"

namespace Runtime::Records {

// Response data of the profile-picture change: the updated student.
class UpdateProfilePictureQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::shared_ptr<Runtime::Records::LumenspireStudent> LumenspireStudent;
};

KORVO_RECORD_JSON(UpdateProfilePictureQueryData,
    Platform::Json::Member("updateUserProfileImage", &UpdateProfilePictureQueryData::LumenspireStudent))

}  // namespace Runtime::Records
