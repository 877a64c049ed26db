#pragma once

#include "game/startup/api/Settings/AudioType.h"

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

}  // namespace Game::Audio
