#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The student who used a referral, inside a referral message's payload.
class EnrolledStudent {
public:
    std::optional<std::string> StudentId;
    std::optional<std::string> FirstName;
    std::optional<std::string> LastName;
    std::optional<std::string> Email;
    std::optional<std::string> PreferredName;
    std::optional<std::string> SchoolId;
};

KORVO_RECORD_JSON_OMIT_EMPTY(
    EnrolledStudent, ({"email", "preferredName", "schoolId"}),
    Platform::Json::Member("studentId", &EnrolledStudent::StudentId),
    Platform::Json::Member("firstName", &EnrolledStudent::FirstName),
    Platform::Json::Member("lastName", &EnrolledStudent::LastName),
    Platform::Json::Member("email", &EnrolledStudent::Email, {.NullValues = Platform::Json::Nulls::Omit}),
    Platform::Json::Member("preferredName", &EnrolledStudent::PreferredName, {.NullValues = Platform::Json::Nulls::Omit}),
    Platform::Json::Member("schoolId", &EnrolledStudent::SchoolId, {.NullValues = Platform::Json::Nulls::Omit}))

}  // namespace Game::PlatformData
