#pragma once

#include "Platform/Json/Members.h"

namespace Game::World {

// What GraphicsService applies at start (content/config/GraphicsServiceConfig.json).
// Absent from the container: these defaults.
struct GraphicsServiceConfig {
    // Phones and tablets: a steady 30 saves battery and heat, and the game needs no more.
    double MobileTargetFrameRate = 30;
};

KORVO_JSON_MEMBERS(GraphicsServiceConfig,
                   Platform::Json::Member("MobileTargetFrameRate", &GraphicsServiceConfig::MobileTargetFrameRate))

}  // namespace Game::World
