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

}  // namespace Game::Audio
