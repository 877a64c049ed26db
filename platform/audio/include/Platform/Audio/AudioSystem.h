#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Audio/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Audio {

enum class AudioOutputKind {
    // The system's sound device (OpenAL's default, or the named one).
    Device = 0,
    // Mixed into memory at the engine's pace: tests read what would be heard.
    Loopback = 1,
    // Nothing is heard; playback still advances, so sounds end on time.
    None = 2,
};

struct AudioOutputOptions {
    AudioOutputKind Output = AudioOutputKind::Device;
    // Empty: the default device.
    std::string DeviceName;
    // The loopback output's rate; stereo 32-bit float frames.
    int SampleRate = 48000;
    // With the loopback output: the mix is also written here as a 16-bit wave file, so
    // a person can listen to a run afterwards.
    std::filesystem::path WaveFile;
    // With the loopback output: keep the rendered frames for TakeRendered().
    bool KeepRendered = true;
    // Sounds the output plays at once; 0 leaves it to the output's own limit. Beyond
    // it a new sound takes the voice of an idle source, else of the least important
    // sound (the highest Priority) that is no more important than itself.
    int MaxVoices = 0;
};

// The audio of the running engine (one per engine, made on first use, gone with it).
// At the end of every frame it hands the sources' settings to the output and, for the
// loopback output, mixes the frame's unscaled time worth of frames. An output that
// cannot be opened leaves the game silent, which is logged once.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Needs a running engine (std::logic_error).
    static AudioSystem& Current();
    static AudioSystem* TryCurrent();

    // Replaces the output; what was playing stops. Without a call the first use opens
    // the device, or nothing in batch mode.
    void Configure(AudioOutputOptions options);
    // The output in use: None when silent, also after a device failed to open.
    AudioOutputKind ActiveOutput();
    int OutputSampleRate();
    static constexpr int OutputChannels = 2;
    // Interleaved stereo frames mixed since the last call (loopback output only).
    std::vector<float> TakeRendered();

    // The listener: pause holds every source that does not ignore it; volume scales
    // every source that does not ignore it.
    void SetListenerPause(bool paused);
    bool ListenerPause() const { return _listenerPause; }
    void SetListenerVolume(float volume) { _listenerVolume = volume; }
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerPosition(Engine::Vector3 position) { _listenerPosition = position; }

private:
    friend class AudioSource;

    IAudioBackend& Backend();
    int Generation() const { return _generation; }
    // A voice for the source, taken from another source when none is left; -1 when
    // every voice plays something more important.
    int AcquireVoice(AudioSource& requester);
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Apply(AudioSource& source, float deltaSeconds);
    void EndOfFrame();
    void Open();

    AudioOutputOptions _options;
    bool _configured = false;
    std::unique_ptr<IAudioBackend> _backend;
    std::unique_ptr<WaveFileWriter> _waveFile;
    std::vector<AudioSource*> _sources;
    std::vector<float> _rendered;
    double _pendingFrames = 0.0;
    int _generation = 0;
    bool _loggedSilence = false;
    bool _listenerPause = false;
    float _listenerVolume = 1.0f;
    Engine::Vector3 _listenerPosition;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Platform::Audio
