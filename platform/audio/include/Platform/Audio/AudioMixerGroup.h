#pragma once

#include <string>

namespace Platform::Audio {

// One bus of the mix: every source routed to it is scaled by its level. The level is
// one exposed parameter in decibels (0 dB passes the sound unchanged, -80 dB and below
// is silence), set by name as a mixer asset's exposed parameter would be.
class AudioMixerGroup {
public:
    static constexpr float SilentDecibels = -80.0f;

    explicit AudioMixerGroup(std::string name, std::string exposedParameter = "MasterVolume")
        : _name(std::move(name)), _exposedParameter(std::move(exposedParameter)) {}

    const std::string& GetName() const { return _name; }
    const std::string& ExposedParameter() const { return _exposedParameter; }

    // False for a parameter the group does not expose (nothing changes).
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

    float VolumeDecibels() const { return _decibels; }
    // The factor applied to the samples: 10^(dB/20), 0 at -80 dB and below.
    float LinearGain() const;

private:
    std::string _name;
    std::string _exposedParameter;
    float _decibels = 0.0f;
};

}  // namespace Platform::Audio
