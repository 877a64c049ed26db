#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Game::Profile {

// The saved value of one of the local character's attributes, by name.
struct AttributeValueEntry {
    std::string AttributeName;
    float Value = 0;

    friend bool operator==(const AttributeValueEntry&, const AttributeValueEntry&) = default;
};

KORVO_JSON_MEMBERS(AttributeValueEntry, Platform::Json::Member("AttributeName", &AttributeValueEntry::AttributeName),
                   Platform::Json::Member("Value", &AttributeValueEntry::Value))

}  // namespace Game::Profile
