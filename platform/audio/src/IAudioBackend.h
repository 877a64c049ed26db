#pragma once

#include <memory>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSourceSettings.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Audio {

// What one voice sounds like this audio frame, worked out from its source's settings,
// its mixer group and the listener.
struct VoiceParameters {
    float Gain = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    bool Positioned = false;
    Engine::Vector3 Position;
    Engine::Vector3 Velocity;
    float PanStereo = 0.0f;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
};

enum class VoiceState { Stopped, Playing, Paused };

// One output: voices that play clips. Voice ids are small integers, -1 when the
// output has no voice left to give.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    virtual void SetClip(int voice, std::shared_ptr<const AudioClip> clip) = 0;
    virtual void Apply(int voice, const VoiceParameters& parameters) = 0;
    virtual void Play(int voice) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual VoiceState State(int voice) const = 0;
    virtual double Offset(int voice) const = 0;
    virtual void SetOffset(int voice, double seconds) = 0;
    virtual void SetListenerPosition(Engine::Vector3 position) = 0;
    // Moves time on by `frames` output frames; the loopback output appends what it
    // mixed (interleaved stereo) to `rendered`, the others append nothing.
    virtual void Advance(double seconds, int frames, std::vector<float>& rendered) = 0;
};

}  // namespace Platform::Audio
