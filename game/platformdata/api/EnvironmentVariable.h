#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace Game::PlatformData {

// A setting from the process environment, or nothing when the variable is not set.
inline std::optional<std::string> ReadEnvironmentVariable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace Game::PlatformData
