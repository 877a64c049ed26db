#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UserEnrollment.h"

namespace Game::PlatformData {

// The user account behind a student; the session's current user.
class User {
public:
    std::optional<std::vector<UserEnrollment>> UserEnrollments;

    // The user name at `school` (exact comparison), else the first membership's; none
    // without memberships.
    std::optional<std::string> GetUsername(const std::optional<std::string>& school) const;
};

KORVO_RECORD_JSON(User, Platform::Json::Member("userEnrollments", &User::UserEnrollments))

}  // namespace Game::PlatformData
