#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One free key/value attribute of a student ("Roblox Username", ...).
class StudentExtendedAttribute {
public:
    std::optional<std::string> AttributeKey;
    std::optional<std::string> AttributeValue;

    bool operator==(const StudentExtendedAttribute&) const = default;
};

KORVO_RECORD_JSON(StudentExtendedAttribute,
                  Platform::Json::Member("attributeKey", &StudentExtendedAttribute::AttributeKey),
                  Platform::Json::Member("attributeValue", &StudentExtendedAttribute::AttributeValue))

}  // namespace Game::PlatformData
