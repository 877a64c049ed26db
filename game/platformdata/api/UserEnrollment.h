#pragma once

#include <optional>
#include <string>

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

}  // namespace Game::PlatformData
