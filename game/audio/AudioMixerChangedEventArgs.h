#pragma once

#include "game/startup/api/Settings/AudioType.h"

namespace Runtime::Audio {

// A mixer level changed: the channel (Global for the master level) and the new level,
// linear as on the sliders.
class AudioMixerChangedEventArgs {
public:
    AudioMixerChangedEventArgs(Runtime::Settings::AudioType mixer, float volume) : _mixer(mixer), _volume(volume) {}

    Runtime::Settings::AudioType Mixer() const { return _mixer; }
    float Volume() const { return _volume; }

private:
    Runtime::Settings::AudioType _mixer;
    float _volume;
};

}  // namespace Runtime::Audio
