/*
 * Maps the "updateUserProfileImage" field of a GraphQL response to a shared student record.
 */
#pragma once

#include <memory>

#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/RecordJson.h"
#include "contracts/Records/LumenspireStudent.h"

namespace Runtime::Records {

// Response data of the profile-picture change: the updated student.
class UpdateProfilePictureQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Null until set. The JSON key differs from both the class name and this member's name.
    std::shared_ptr<Runtime::Records::LumenspireStudent> LumenspireStudent;
};

KORVO_RECORD_JSON(UpdateProfilePictureQueryData,
    Platform::Json::Member("updateUserProfileImage", &UpdateProfilePictureQueryData::LumenspireStudent))

}  // namespace Runtime::Records
