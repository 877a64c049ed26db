/*
 * Keeps one level in decibels, reached through a single exposed parameter name, and turns it into
 * the factor that AudioSystem multiplies into a source's gain.
 */
#include "Platform/Audio/AudioMixerGroup.h"

#include <cmath>

namespace Platform::Audio {

bool AudioMixerGroup::SetFloat(const std::string& parameter, float decibels) {
    if (parameter != _exposedParameter) return false;
    _decibels = decibels;
    return true;
}

bool AudioMixerGroup::GetFloat(const std::string& parameter, float& decibels) const {
    if (parameter != _exposedParameter) return false;
    decibels = _decibels;
    return true;
}

float AudioMixerGroup::LinearGain() const {
    if (_decibels <= SilentDecibels) return 0.0f;
    // 0 dB gives 1, -20 dB gives 0.1.
    return std::pow(10.0f, _decibels / 20.0f);
}

}  // namespace Platform::Audio
