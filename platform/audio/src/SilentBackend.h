#pragma once

#include <memory>
#include <vector>

#include "IAudioBackend.h"
#include "VoiceSlots.h"

namespace Platform::Audio {

// The output when nothing can be heard: each voice keeps its position in its clip and
// moves on with the engine's frames at its pitch, so sounds end when they would have.
class SilentBackend final : public IAudioBackend {
public:
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void SetClip(int voice, std::shared_ptr<const AudioClip> clip) override;
    void Apply(int voice, const VoiceParameters& parameters) override;
    void Play(int voice) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    VoiceState State(int voice) const override;
    double Offset(int voice) const override;
    void SetOffset(int voice, double seconds) override;
    void SetListenerPosition(Engine::Vector3) override {}
    void Advance(double seconds, int frames, std::vector<float>& rendered) override;

private:
    struct Voice {
        bool used = false;
        std::shared_ptr<const AudioClip> clip;
        VoiceState state = VoiceState::Stopped;
        double offset = 0.0;
        float pitch = 1.0f;
        bool loop = false;
    };

    VoiceSlots<Voice> _voices;
};

}  // namespace Platform::Audio
