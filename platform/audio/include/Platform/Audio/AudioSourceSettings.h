#pragma once

#include <memory>

#include "Platform/Audio/AudioMixerGroup.h"

namespace Platform::Audio {

// How a positioned sound fades with distance between its minimum and maximum distance.
enum class AudioRolloffMode {
    Logarithmic = 0,
    Linear = 1,
    Custom = 2,  // no curve of our own: heard as Logarithmic
};

// When a positioned sound's velocity (for the Doppler shift) is taken from its motion.
enum class AudioVelocityUpdateMode {
    Auto = 0,
    Fixed = 1,
    Dynamic = 2,
};

// Everything a source is told about how to sound, read by the audio system at every
// audio frame, so a change is heard from the next one. The defaults are those of a
// fresh source.
struct AudioSourceSettings {
    bool Loop = false;
    bool Mute = false;
    bool PlayOnAwake = true;
    float Pitch = 1.0f;
    float Volume = 1.0f;
    // 0 plays the sound as it is (not positioned); above 0 the sound is placed at the
    // source's position and fades with distance from the listener.
    float SpatialBlend = 0.0f;
    // -1 full left .. 1 full right, for sounds that are not positioned.
    float PanStereo = 0.0f;
    // 0 most important .. 256 least: when the output runs out of voices the least
    // important sound gives way.
    int Priority = 128;
    float DopplerLevel = 1.0f;
    // Degrees; kept for positioned sounds, the output has no spread of its own.
    float Spread = 0.0f;
    // Kept for reverb zones, which the output has none of.
    float ReverbZoneMix = 1.0f;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    AudioVelocityUpdateMode VelocityUpdateMode = AudioVelocityUpdateMode::Auto;
    bool IgnoreListenerPause = false;
    bool IgnoreListenerVolume = false;
    // Null: straight to the output at 0 dB.
    std::shared_ptr<AudioMixerGroup> OutputAudioMixerGroup;
};

}  // namespace Platform::Audio
