#pragma once

#include "Platform/Json/SerializerSettings.h"
#include "game/profile/api/IJsonSettingsProvider.h"

namespace Game::Profile {

// Builds the shared settings once; every user gets that same object.
class JsonSettingsProvider final : public IJsonSettingsProvider {
public:
    JsonSettingsProvider() : _settings(Platform::Json::SerializerSettings::SavedData()) {}
    const Platform::Json::SerializerSettings& Settings() const override { return _settings; }

private:
    const Platform::Json::SerializerSettings _settings;
};

}  // namespace Game::Profile
