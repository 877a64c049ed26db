#pragma once

#include "game/startup/api/Settings/AudioType.h"

namespace Runtime::Audio {

// The mixer levels as the volume sliders see them: linear, the master level apart.
class IAudioMixerService {
public:
    virtual ~IAudioMixerService() = default;

    virtual float GlobalVolume() const = 0;
    virtual void SetGlobalVolume(float volume) = 0;
    virtual void SetLinearVolume(Runtime::Settings::AudioType audioType, float volume) = 0;
    virtual float GetLinearVolume(Runtime::Settings::AudioType audioType) const = 0;
    virtual void RestoreVolume(Runtime::Settings::AudioType audioType) = 0;
};

}  // namespace Runtime::Audio
