#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Document.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One entry of the student's friend list ("getStudentFriendList"); its wire names are
// in snake case, unlike the other records.
class StudentUser {
public:
    std::optional<std::string> UserId;
    std::optional<std::string> FirstName;
    Platform::Json::Document LastName;
    std::optional<std::string> StudentId;
    std::optional<std::string> ProfileImage;
    std::optional<std::string> PreferredName;
    std::optional<std::string> Email;
    std::optional<std::string> SchoolId;
    std::optional<std::string> SchoolName;
    std::optional<std::string> CampusId;

    // The same ten values as a student without attributes (to place friends' towers).
    LumenspireStudent ToLumenspireStudent() const;
};

KORVO_RECORD_JSON(StudentUser, Platform::Json::Member("user_id", &StudentUser::UserId),
                  Platform::Json::Member("first_name", &StudentUser::FirstName),
                  Platform::Json::Member("last_name", &StudentUser::LastName),
                  Platform::Json::Member("student_id", &StudentUser::StudentId),
                  Platform::Json::Member("profile_image", &StudentUser::ProfileImage),
                  Platform::Json::Member("preferred_name", &StudentUser::PreferredName),
                  Platform::Json::Member("email", &StudentUser::Email),
                  Platform::Json::Member("school_id", &StudentUser::SchoolId),
                  Platform::Json::Member("school_name", &StudentUser::SchoolName),
                  Platform::Json::Member("campus_id", &StudentUser::CampusId))

}  // namespace Game::PlatformData
