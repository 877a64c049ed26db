#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/auth/api/Grade.h"

namespace Game::Auth {

// The school new students sign up to and the grades they may choose
// (content/config/SignUpConfig.json).
struct SignUpConfig {
    std::string SignUpSchool = "vq-school";
    // The learning platform's id of that school.
    std::string SignUpSchoolId;
    std::vector<Grade> Grades;
};

KORVO_JSON_MEMBERS(SignUpConfig, Platform::Json::Member("SignUpSchool", &SignUpConfig::SignUpSchool),
                   Platform::Json::Member("SignUpSchoolId", &SignUpConfig::SignUpSchoolId),
                   Platform::Json::Member("Grades", &SignUpConfig::Grades))

}  // namespace Game::Auth
