#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Game::UI {

// One text of the content: the key of a later translation step and the text shown.
// Only the default value is ever shown; the key is not a fallback.
struct LocalizedText {
    std::string localizationKey;
    std::string defaultValue;

    const std::string& GetValue() const { return defaultValue; }

    bool operator==(const LocalizedText&) const = default;
};

KORVO_JSON_MEMBERS(LocalizedText, Platform::Json::Member("localizationKey", &LocalizedText::localizationKey),
                   Platform::Json::Member("defaultValue", &LocalizedText::defaultValue))

}  // namespace Game::UI
