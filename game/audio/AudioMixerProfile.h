#pragma once

#include <memory>
#include <string>

#include "Platform/Audio/AudioMixerGroup.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::Audio {

// One channel's mixer: its own level and the master level both in decibels, applied
// to the mixer's exposed level whenever either changes.
class AudioMixerProfile {
public:
    static constexpr float MinVolumeInDecibels = -80.0f;

    std::string Name;
    std::shared_ptr<Platform::Audio::AudioMixerGroup> Mixer;
    Game::Startup::AudioType AudioType = Game::Startup::AudioType::BackgroundMusic;
    float InternalAttenuationInDB = 0.0f;
    float DefaultDB = 0.0f;

    float VolumeInDecibels() const { return _volumeInDecibels; }
    void SetVolumeInDecibels(float decibels);
    float MultiplierInDecibels() const { return _multiplierInDecibels; }
    void SetMultiplierInDecibels(float decibels);

    // -80 when either level is at or below it, else the sum of the channel's level,
    // its attenuation and the master level (no upper bound).
    float CalculateTotalVolume() const;
    void ResetVolume() { SetVolumeInDecibels(DefaultDB); }

private:
    void Apply() const;

    float _volumeInDecibels = 0.0f;
    float _multiplierInDecibels = 0.0f;
};

}  // namespace Game::Audio
