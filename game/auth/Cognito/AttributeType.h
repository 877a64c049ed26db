/*
 * Pairs an attribute's name with a value that may be absent, and maps both to JSON keys of the
 * same names.
 */
#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Members.h"

namespace Game::Auth {

// One user-pool attribute ("email", "custom:studentID", ...).
struct AttributeType {
    std::string Name;
    std::optional<std::string> Value;
};

KORVO_JSON_MEMBERS(AttributeType, Platform::Json::Member("Name", &AttributeType::Name),
                   Platform::Json::Member("Value", &AttributeType::Value))

}  // namespace Game::Auth
