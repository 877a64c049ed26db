#pragma once

#include <memory>

#include "Platform/Audio/AudioMixerGroup.h"

namespace Game::Audio {

// The mixer group each channel's players are routed to.
struct AudioConfig {
    std::shared_ptr<Platform::Audio::AudioMixerGroup> BackgroundMusicMixer;
    std::shared_ptr<Platform::Audio::AudioMixerGroup> SoundEffectsMixer;
    std::shared_ptr<Platform::Audio::AudioMixerGroup> AnnouncerEffectsMixer;
};

// The volume settings' values before the player chose any, on their 0-100 scale.
struct AudioConstants {
    static constexpr int DefaultSfxVolume = 20;
    static constexpr int DefaultMusicVolume = 20;
};

}  // namespace Game::Audio
