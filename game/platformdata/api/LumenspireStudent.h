#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Document.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentExtendedAttribute.h"

namespace Game::PlatformData {

// The learning platform's student: the session's current student and the owner of
// every tower.
class LumenspireStudent {
public:
    std::optional<std::string> UserId;
    std::optional<std::string> FirstName;
    // Held as read (text in practice); shown through LastNameText().
    Platform::Json::Document LastName;
    std::optional<std::string> StudentId;
    std::optional<std::string> ProfileImage;
    std::optional<std::string> PreferredName;
    std::optional<std::string> Email;
    std::optional<std::string> SchoolId;
    std::optional<std::string> SchoolName;
    std::optional<std::string> CampusId;
    std::optional<std::vector<StudentExtendedAttribute>> Attributes;

    // The text form of LastName: a text as is, nothing for null, JSON for anything else.
    std::string LastNameText() const;
    // PreferredName unless blank; otherwise FirstName, one space, the last name (an
    // absent part is written as nothing).
    std::string GetFullName() const;
    // The value of the first attribute with exactly this key.
    std::optional<std::string> GetAttribute(std::string_view key) const;
    // Merges attributes from the platform: known keys take the new value in place, new
    // keys are appended in input order; an empty input changes nothing, and a student
    // without attributes takes the input as it is.
    void UpdateAttributes(const std::optional<std::vector<StudentExtendedAttribute>>& attributes);
};

KORVO_RECORD_JSON(LumenspireStudent, Platform::Json::Member("userId", &LumenspireStudent::UserId),
                  Platform::Json::Member("firstName", &LumenspireStudent::FirstName),
                  Platform::Json::Member("lastName", &LumenspireStudent::LastName),
                  Platform::Json::Member("studentId", &LumenspireStudent::StudentId),
                  Platform::Json::Member("profileImage", &LumenspireStudent::ProfileImage),
                  Platform::Json::Member("preferredName", &LumenspireStudent::PreferredName),
                  Platform::Json::Member("email", &LumenspireStudent::Email),
                  Platform::Json::Member("schoolId", &LumenspireStudent::SchoolId),
                  Platform::Json::Member("schoolName", &LumenspireStudent::SchoolName),
                  Platform::Json::Member("campusId", &LumenspireStudent::CampusId),
                  Platform::Json::Member("attributes", &LumenspireStudent::Attributes))

}  // namespace Game::PlatformData
