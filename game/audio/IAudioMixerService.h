#pragma once

#include "game/startup/api/StartupEnums.h"

namespace Game::Audio {

// The mixer levels as the volume sliders see them: linear, the master level apart.
class IAudioMixerService {
public:
    virtual ~IAudioMixerService() = default;

    virtual float GlobalVolume() const = 0;
    virtual void SetGlobalVolume(float volume) = 0;
    virtual void SetLinearVolume(Game::Startup::AudioType audioType, float volume) = 0;
    virtual float GetLinearVolume(Game::Startup::AudioType audioType) const = 0;
    virtual void RestoreVolume(Game::Startup::AudioType audioType) = 0;
};

// A mixer level changed: the channel (Global for the master level) and the new level,
// linear as on the sliders.
class AudioMixerChangedEventArgs {
public:
    AudioMixerChangedEventArgs(Game::Startup::AudioType mixer, float volume) : _mixer(mixer), _volume(volume) {}

    Game::Startup::AudioType Mixer() const { return _mixer; }
    float Volume() const { return _volume; }

private:
    Game::Startup::AudioType _mixer;
    float _volume;
};

}  // namespace Game::Audio
