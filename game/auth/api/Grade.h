#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Game::Auth {

// A grade of the sign-up form: the text shown and the value sent as the sign-up's grade.
struct Grade {
    std::string Name;
    std::string Value;
};

KORVO_JSON_MEMBERS(Grade, Platform::Json::Member("Name", &Grade::Name), Platform::Json::Member("Value", &Grade::Value))

}  // namespace Game::Auth
