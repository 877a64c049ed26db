#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Game::GameServices {

// The streaming-assets file that names the backend environment of this build
// (MultiplayerConstants gives its path). Only "Environment" is read.
struct MultiplayerUntrackedConfiguration {
    std::string Environment;
};

KORVO_JSON_MEMBERS(MultiplayerUntrackedConfiguration,
                   Platform::Json::Member("Environment", &MultiplayerUntrackedConfiguration::Environment))

}  // namespace Game::GameServices
