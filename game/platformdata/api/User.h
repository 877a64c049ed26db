#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One school membership of a user, with the user name used at that school.
class UserEnrollment {
public:
    std::optional<std::string> School;
    std::optional<std::string> Username;

    bool operator==(const UserEnrollment&) const = default;
};

KORVO_RECORD_JSON_OMIT_EMPTY(UserEnrollment, ({"username"}), Platform::Json::Member("school", &UserEnrollment::School),
                             Platform::Json::Member("username", &UserEnrollment::Username,
                                                    {.NullValues = Platform::Json::Nulls::Omit}))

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
