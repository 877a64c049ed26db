#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSourceSettings.h"
#include "Platform/Audio/Fwd.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Audio {

// A component that plays one clip at a time through the current engine's audio system.
// The state of playback (playing, paused, position) is the output's: with a device it
// runs in real time, with the loopback output or silence it advances with the engine's
// frames. A source that is disabled or destroyed stops.
class AudioSource final : public Engine::Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& GetClip() const { return _clip; }
    // Stops what was playing: a source plays the clip it had when Play was called.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    AudioSourceSettings& Settings() { return _settings; }
    const AudioSourceSettings& Settings() const { return _settings; }

    // From the start (or from the position set by SetTime); nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip; 0 when stopped.
    float Time() const;
    void SetTime(float seconds);
    std::int64_t TimeSamples() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;

    AudioSystem* System() const;
    int Voice();

    std::shared_ptr<const AudioClip> _clip;
    AudioSourceSettings _settings;
    // The output's voice, -1 until first needed; its generation tells a voice of an
    // output that has since been replaced.
    int _voice = -1;
    int _voiceGeneration = -1;
    bool _paused = false;
    bool _pausedByListener = false;
    Engine::Vector3 _lastPosition;
    bool _hasLastPosition = false;
};

}  // namespace Platform::Audio
