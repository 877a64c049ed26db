#pragma once

#include "Platform/Json/Members.h"

namespace Game::Auth {

// The rules of a generated user name (content/config/UsernameConfig.json).
struct UsernameConfig {
    int MinUsernameLength = 6;
    int MaxUsernameLength = 25;
    // Availability checks before the fallback name with a random suffix is taken.
    int MaxUsernameGenerationAttempts = 10;
    // Characters of the fallback name's random suffix.
    int UsernameSuffixLength = 4;
};

KORVO_JSON_MEMBERS(UsernameConfig, Platform::Json::Member("MinUsernameLength", &UsernameConfig::MinUsernameLength),
                   Platform::Json::Member("MaxUsernameLength", &UsernameConfig::MaxUsernameLength),
                   Platform::Json::Member("MaxUsernameGenerationAttempts",
                                          &UsernameConfig::MaxUsernameGenerationAttempts),
                   Platform::Json::Member("UsernameSuffixLength", &UsernameConfig::UsernameSuffixLength))

}  // namespace Game::Auth
