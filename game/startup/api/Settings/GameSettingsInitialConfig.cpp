/*
 * Fills a GameSettingsInitialConfig from JSON, member by member. Parse hands the text to the
 * platform parser and labels its error; both from_json overloads forward to one template, so the
 * two nlohmann document types follow the same rules. The read helpers look members up through
 * FindValue, which makes an absent or null member leave the target as it was, while a value of the
 * wrong kind throws.
 */
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Json/Document.h"
#include "Platform/Json/EnumNames.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/Scalars.h"

namespace Game::Startup {

namespace {

using Platform::Engine::Color;
using Platform::Engine::FogMode;

// The table is built on the first call and shared by later ones, so it does not depend on the
// order of static initialization between translation units.
const Platform::Json::EnumNames<FogMode>& FogModeNames() {
    static const Platform::Json::EnumNames<FogMode> names("FogMode",
                                                          {
                                                              {FogMode::Linear, "Linear"},
                                                              {FogMode::Exponential, "Exponential"},
                                                              {FogMode::ExponentialSquared, "ExponentialSquared"},
                                                          });
    return names;
}

// The result points into the given document, so it must not outlive it. Null stands for both an
// absent member and an explicit JSON null.
template <typename BasicJson>
const BasicJson* FindValue(const BasicJson& json, const char* name) {
    const auto found = json.find(name);
    if (found == json.end() || found->is_null()) return nullptr;
    return &*found;
}

// Conversion is left to nlohmann, so a mismatch here throws that library's own exception, not a
// JsonError naming the member.
template <typename BasicJson, typename T>
void Read(const BasicJson& json, const char* name, T& value) {
    if (const BasicJson* found = FindValue(json, name)) found->get_to(value);
}

// Whole numbers pass too: 5 reads as 5.0f. A quoted "5" throws with the member's name in the text.
template <typename BasicJson>
void ReadFloat(const BasicJson& json, const char* name, float& value) {
    const BasicJson* found = FindValue(json, name);
    if (!found) return;
    if (!found->is_number()) {
        throw Platform::Json::JsonError(std::string(name) + ": expected a number, got " + found->type_name());
    }
    value = Platform::Json::NumberToFloat(found->template get<double>());
}

// Channels are merged one by one: {"r": 0.5} changes red and keeps the other three as they were.
template <typename BasicJson>
void ReadColor(const BasicJson& json, const char* name, Color& color) {
    const BasicJson* found = FindValue(json, name);
    if (!found) return;
    if (!found->is_object()) {
        throw Platform::Json::JsonError(std::string(name) + ": expected an object, got " + found->type_name());
    }
    ReadFloat(*found, "r", color.r);
    ReadFloat(*found, "g", color.g);
    ReadFloat(*found, "b", color.b);
    ReadFloat(*found, "a", color.a);
}

// Modes are accepted by name only; a number such as 1 throws instead of being cast to the enum.
template <typename BasicJson>
void ReadFogMode(const BasicJson& json, const char* name, FogMode& mode) {
    const BasicJson* found = FindValue(json, name);
    if (!found) return;
    if (!found->is_string()) {
        throw Platform::Json::JsonError(std::string(name) + ": expected a string, got " + found->type_name());
    }
    if (const auto parsed = FogModeNames().FromWire(found->template get<std::string>())) mode = *parsed;
}

// Writes straight into config, so if a later member throws, the earlier ones have already been
// replaced. Members not named here are ignored.
template <typename BasicJson>
void ReadConfig(const BasicJson& json, GameSettingsInitialConfig& config) {
    if (!json.is_object()) throw Platform::Json::JsonError(std::string("Expected an object, got ") + json.type_name());
    Read(json, "TestingMode", config.TestingMode);
    Read(json, "ShowFPS", config.ShowFPS);
    Read(json, "Build", config.Build);
    Read(json, "DisableEnergyConsumption", config.DisableEnergyConsumption);
    Read(json, "EnableOnScreenControlsForNonMobile", config.EnableOnScreenControlsForNonMobile);
    ReadFloat(json, "CameraDistance", config.CameraDistance);
    Read(json, "EnableFog", config.EnableFog);
    ReadColor(json, "FogColor", config.FogColor);
    ReadFloat(json, "FogDensity", config.FogDensity);
    ReadFloat(json, "FogStartDistance", config.FogStartDistance);
    ReadFloat(json, "FogEndDistance", config.FogEndDistance);
    ReadFogMode(json, "FogMode", config.FogMode);
    Read(json, "VSyncCount", config.VSyncCount);
}

}  // namespace

void from_json(const nlohmann::json& json, GameSettingsInitialConfig& config) { ReadConfig(json, config); }

void from_json(const nlohmann::ordered_json& json, GameSettingsInitialConfig& config) { ReadConfig(json, config); }

Platform::Json::ParseResult<GameSettingsInitialConfig> GameSettingsInitialConfig::Parse(std::string_view json) {
    using Result = Platform::Json::ParseResult<GameSettingsInitialConfig>;
    auto parsed = Platform::Json::Parse<GameSettingsInitialConfig>(json);
    // The prefix tells a reader of the error which config failed.
    if (!parsed) return Result::Fail("GameSettingsInitialConfig: " + parsed.Error());
    return parsed;
}

}  // namespace Game::Startup
