#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/EngineEnums.h"
#include "Platform/Json/ParseResult.h"

namespace Game::Startup {

// The start values of the settings that are not the player's own choice
// (content/config/GameSettingsInitialConfig.json). The shipped file gives every value;
// the zeros below are only what a member the file leaves out reads as.
struct GameSettingsInitialConfig {
    bool TestingMode = false;
    bool ShowFPS = false;
    std::string Build;  // carried for the build tools; the game does not read it
    bool DisableEnergyConsumption = false;
    bool EnableOnScreenControlsForNonMobile = false;
    float CameraDistance = 0.0f;
    bool EnableFog = false;
    Platform::Engine::Color FogColor;
    float FogDensity = 0.0f;
    float FogStartDistance = 0.0f;
    float FogEndDistance = 0.0f;
    Platform::Engine::FogMode FogMode = Platform::Engine::FogMode::Linear;
    std::int32_t VSyncCount = 0;

    // Reads the asset: FogColor is {"r", "g", "b", "a"}, FogMode one of "Linear",
    // "Exponential", "ExponentialSquared". A malformed file, a member of the wrong type
    // or an unknown fog mode is an error with its text.
    static Platform::Json::ParseResult<GameSettingsInitialConfig> Parse(std::string_view json);
};

// Absent and null members keep their value; anything else that does not fit throws.
void from_json(const nlohmann::json& json, GameSettingsInitialConfig& config);
void from_json(const nlohmann::ordered_json& json, GameSettingsInitialConfig& config);

}  // namespace Game::Startup
