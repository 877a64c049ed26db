/*
 * Owns the audio output and keeps it in step with the engine's frames. The output is opened by the
 * first call that needs it, and a silent one takes its place when opening fails, so Backend() has
 * something to return either way. Sources join the list when they ask for a voice and leave it
 * when destroyed. At the end of a frame their settings go to the voices first, then the listener's
 * position, and then time moves on, so a mix hears the state of its own frame.
 */
#include "Platform/Audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "OpenAlBackend.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "SilentBackend.h"
#include "WaveFileWriter.h"

namespace Platform::Audio {

AudioSystem::AudioSystem() {
    // The mix follows the frame: after every update of the frame has set its sources.
    std::weak_ptr<bool> alive = _alive;
    if (Async::PlayerLoop* loop = Async::PlayerLoop::Current()) {
        loop->AddAction(Async::PlayerLoopTiming::PostLateUpdate, [this, alive] {
            // The loop may call this after the system is gone, so the token is tested before
            // anything of the system is touched.
            if (alive.expired()) return false;
            EndOfFrame();
            return true;
        });
    }
}

AudioSystem::~AudioSystem() {
    _alive.reset();
    // Sources can outlive the system; without a voice id they make no further calls on an output.
    for (AudioSource* source : _sources) source->_voice = -1;
}

AudioSystem& AudioSystem::Current() { return Engine::Engine::Current().Extension<AudioSystem>(); }

AudioSystem* AudioSystem::TryCurrent() {
    Engine::Engine* engine = Engine::Engine::TryCurrent();
    return engine ? &engine->Extension<AudioSystem>() : nullptr;
}

void AudioSystem::Configure(AudioOutputOptions options) {
    _options = std::move(options);
    _configured = true;
    if (_backend) {
        // Every voice belongs to the old output: the sources ask the new one afresh.
        _backend.reset();
        _waveFile.reset();
        // A new output can hand out the same small ids again; the generation tells a source that
        // its stored id is from an earlier output.
        ++_generation;
        for (AudioSource* source : _sources) source->_voice = -1;
    }
    // Frames not yet taken, and the fraction of a frame carried over, belong to the old output's
    // rate.
    _rendered.clear();
    _pendingFrames = 0.0;
    _loggedSilence = false;
}

void AudioSystem::Open() {
    if (!_configured) {
        _options = AudioOutputOptions{};
        if (Engine::Application::IsPlaying() && Engine::Application::IsBatchMode()) {
            _options.Output = AudioOutputKind::None;
        }
    }
    std::string error;
    switch (_options.Output) {
        case AudioOutputKind::Device:
            _backend = OpenAlBackend::OpenDevice(_options.DeviceName, error);
            break;
        case AudioOutputKind::Loopback:
            _backend = OpenAlBackend::OpenLoopback(_options.SampleRate, error);
            if (_backend && !_options.WaveFile.empty()) {
                _waveFile = WaveFileWriter::Open(_options.WaveFile, _options.SampleRate, OutputChannels, error);
                if (!_waveFile) Log::Debug::LogError("Audio: " + error);
                // A wave file that fails to open costs only the file: the loopback output stays in
                // use.
                error.clear();
            }
            break;
        case AudioOutputKind::None:
            error = "no audio output was asked for";
            break;
    }
    if (!_backend) {
        // Overwriting the choice makes ActiveOutput() report None and stops EndOfFrame from
        // counting loopback frames. The device is not tried again until Configure is called.
        _options.Output = AudioOutputKind::None;
        _backend = std::make_unique<SilentBackend>();
        if (!_loggedSilence) {
            _loggedSilence = true;
            Log::Debug::LogWarning("Audio: " + error + "; the game runs silent");
        }
    }
}

IAudioBackend& AudioSystem::Backend() {
    if (!_backend) Open();
    return *_backend;
}

AudioOutputKind AudioSystem::ActiveOutput() {
    // Opening comes first, because a failure changes the options that are read next.
    Backend();
    return _options.Output;
}

int AudioSystem::OutputSampleRate() {
    Backend();
    return _options.SampleRate;
}

std::vector<float> AudioSystem::TakeRendered() { return std::exchange(_rendered, {}); }

void AudioSystem::SetListenerPause(bool paused) {
    if (_listenerPause == paused) return;
    _listenerPause = paused;
    for (AudioSource* source : _sources) {
        if (source->Settings().IgnoreListenerPause || source->_voice < 0) continue;
        // Only sources that are sounding now are marked, so one that was stopped or paused by
        // itself is not started when the listener's pause ends.
        if (paused && source->IsPlaying()) {
            Backend().Pause(source->_voice);
            source->_pausedByListener = true;
        } else if (!paused && source->_pausedByListener) {
            source->_pausedByListener = false;
            // A source paused by its own call during the listener's pause stays held until its
            // UnPause.
            if (!source->_paused) Backend().Resume(source->_voice);
        }
    }
}

void AudioSystem::Add(AudioSource& source) {
    // Voice() calls this for each new voice it asks for, so a source may be listed already.
    if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(_sources, &source);
    // With an older generation the same id could be another source's voice in the present output,
    // so it must not be destroyed.
    if (source._voice >= 0 && source._voiceGeneration == _generation && _backend) _backend->DestroyVoice(source._voice);
    source._voice = -1;
}

// Inputs: the source's settings, its group's level, the listener's volume and the
// source's motion since the last audio frame. Output: the voice's parameters.
void AudioSystem::Apply(AudioSource& source, float deltaSeconds) {
    if (source._voice < 0 || source._voiceGeneration != _generation) return;
    const AudioSourceSettings& settings = source.Settings();
    VoiceParameters parameters;
    // The factors multiply: volume 0.5, a group at -20 dB (0.1) and listener volume 0.5 give
    // 0.025.
    float gain = settings.Mute ? 0.0f : settings.Volume;
    if (settings.OutputAudioMixerGroup) gain *= settings.OutputAudioMixerGroup->LinearGain();
    if (!settings.IgnoreListenerVolume) gain *= _listenerVolume;
    parameters.Gain = gain;
    parameters.Pitch = settings.Pitch;
    parameters.Loop = settings.Loop;
    parameters.PanStereo = settings.PanStereo;
    // There is no partial blend: 0.1 positions the voice as fully as 1 does.
    parameters.Positioned = settings.SpatialBlend > 0.0f;
    parameters.MinDistance = settings.MinDistance;
    parameters.MaxDistance = settings.MaxDistance;
    parameters.RolloffMode = settings.RolloffMode;
    const Engine::Vector3 position = source.GetTransform().GetPosition();
    parameters.Position = position;
    // Without an earlier position the first call would read as a leap from the origin. Moving 0.5
    // units in 0.02 seconds at a DopplerLevel of 1 gives a speed of 25.
    if (source._hasLastPosition && deltaSeconds > 0.0f) {
        const Engine::Vector3 moved = position - source._lastPosition;
        parameters.Velocity = moved * (settings.DopplerLevel / deltaSeconds);
    }
    source._lastPosition = position;
    source._hasLastPosition = true;
    _backend->Apply(source._voice, parameters);
}

void AudioSystem::EndOfFrame() {
    // A game that never uses sound does not open an output.
    if (_sources.empty() && !_backend) return;
    IAudioBackend& backend = Backend();
    const float delta = Engine::Time::UnscaledDeltaTime();
    for (AudioSource* source : _sources) Apply(*source, delta);
    backend.SetListenerPosition(_listenerPosition);
    int frames = 0;
    if (_options.Output == AudioOutputKind::Loopback) {
        // Whole frames only; the remainder is carried so no time is lost over a run.
        _pendingFrames += static_cast<double>(delta) * _options.SampleRate;
        // At 44100 Hz a frame of 0.016 seconds is 705.6: 705 are mixed and 0.6 is carried, so the
        // next such frame has 706.2 and mixes 706.
        frames = static_cast<int>(std::floor(_pendingFrames));
        _pendingFrames -= frames;
    }
    const std::size_t before = _rendered.size();
    backend.Advance(delta, frames, _rendered);
    // Earlier frames may still wait for TakeRendered(), so only what this call appended is
    // written. 1412 floats make 706 stereo frames.
    if (_waveFile && _rendered.size() > before) {
        _waveFile->Write(_rendered.data() + before, (_rendered.size() - before) / OutputChannels);
    }
    // Cleared after the file has its frames; kept, they would pile up over the whole run.
    if (!_options.KeepRendered) _rendered.clear();
}

}  // namespace Platform::Audio
