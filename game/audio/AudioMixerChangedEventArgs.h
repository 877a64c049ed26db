#pragma once

#include "game/startup/api/Settings/AudioType.h"

namespace Game::Audio {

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
