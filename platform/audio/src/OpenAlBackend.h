#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "IAudioBackend.h"

namespace Platform::Audio {

// The output over OpenAL Soft: a device that plays in real time, or its loopback
// device, which mixes only when asked and so follows the engine's clock exactly.
class OpenAlBackend final : public IAudioBackend {
public:
    // Null with the reason in `error` when the device or its context cannot be made.
    static std::unique_ptr<OpenAlBackend> OpenDevice(const std::string& deviceName, std::string& error);
    static std::unique_ptr<OpenAlBackend> OpenLoopback(int sampleRate, std::string& error);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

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
    void SetListenerPosition(Engine::Vector3 position) override;
    void Advance(double seconds, int frames, std::vector<float>& rendered) override;

private:
    struct Native;
    explicit OpenAlBackend(std::unique_ptr<Native> native);
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void DropUnusedBuffers();

    std::unique_ptr<Native> _native;
};

}  // namespace Platform::Audio
