/*
 * Recomputes one channel's total level and writes it to the mixer each time a setter runs.
 */
#include "game/audio/AudioMixerProfile.h"

namespace Game::Audio {

void AudioMixerProfile::SetVolumeInDecibels(float decibels) {
    _volumeInDecibels = decibels;
    Apply();
}

void AudioMixerProfile::SetMultiplierInDecibels(float decibels) {
    _multiplierInDecibels = decibels;
    Apply();
}

float AudioMixerProfile::CalculateTotalVolume() const {
    // The floor wins over the sum: a level of -80 with an attenuation of 10 would otherwise give
    // -70.
    if (_volumeInDecibels <= MinVolumeInDecibels || _multiplierInDecibels <= MinVolumeInDecibels) {
        return MinVolumeInDecibels;
    }
    return _volumeInDecibels + InternalAttenuationInDB + _multiplierInDecibels;
}

void AudioMixerProfile::Apply() const {
    if (Mixer) Mixer->SetFloat(Mixer->ExposedParameter(), CalculateTotalVolume());
}

}  // namespace Game::Audio
