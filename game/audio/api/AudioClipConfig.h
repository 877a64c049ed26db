#pragma once

#include <memory>

#include "Platform/Audio/AudioClip.h"

namespace Game::Audio {

// One sound as the game names it: the clip and how it is scaled when played.
struct AudioClipConfig {
    std::shared_ptr<const Platform::Audio::AudioClip> Clip;
    float PitchMultiplier = 1.0f;
    float VolumeMultiplier = 1.0f;
};

}  // namespace Game::Audio
