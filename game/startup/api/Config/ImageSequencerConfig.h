#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Members.h"

namespace Game::Startup {

// The frames of a user-interface image animation: content paths of the images, in order.
struct ImageSequencerConfig {
    int FrameRate = 30;
    std::vector<std::string> Frames;
};

KORVO_JSON_MEMBERS(ImageSequencerConfig, Platform::Json::Member("FrameRate", &ImageSequencerConfig::FrameRate),
                   Platform::Json::Member("Frames", &ImageSequencerConfig::Frames))

}  // namespace Game::Startup
