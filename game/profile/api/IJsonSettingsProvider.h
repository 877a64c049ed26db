#pragma once

#include "Platform/Json/SerializerSettings.h"

namespace Game::Profile {

// The one settings object with which all saved data is written and read.
class IJsonSettingsProvider {
public:
    virtual ~IJsonSettingsProvider() = default;
    virtual const Platform::Json::SerializerSettings& Settings() const = 0;
};

}  // namespace Game::Profile
