/*
 * Plays a clip through a voice that is borrowed from the current output on first need. The voice
 * id counts only together with the output's generation; after the output is replaced, Voice()
 * fetches a new one. Two flags keep the source's own pause apart from the listener's, and sound
 * resumes only when neither holds it.
 */
#include "Platform/Audio/AudioSource.h"

#include <cmath>

#include "IAudioBackend.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Engine/Engine.h"

namespace Platform::Audio {

AudioSource::~AudioSource() {
    if (AudioSystem* system = System()) system->Remove(*this);
}

// Null without a running engine, so a source can still be stopped or destroyed after the engine
// has gone.
AudioSystem* AudioSource::System() const {
    Engine::Engine* engine = Engine::Engine::TryCurrent();
    return engine ? engine->TryExtension<AudioSystem>() : nullptr;
}

int AudioSource::Voice() {
    AudioSystem& system = AudioSystem::Current();
    if (_voice >= 0 && _voiceGeneration == system.Generation()) return _voice;
    system.Add(*this);
    _voice = system.Backend().CreateVoice();
    _voiceGeneration = system.Generation();
    // A new voice knows nothing of the source yet, so it is given the clip that was set earlier.
    if (_voice >= 0) system.Backend().SetClip(_voice, _clip);
    return _voice;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    _paused = false;
    _pausedByListener = false;
    if (_voice >= 0 && System()) System()->Backend().SetClip(Voice(), _clip);
}

void AudioSource::Play() {
    if (!_clip) return;
    const int voice = Voice();
    if (voice < 0) return;
    AudioSystem& system = AudioSystem::Current();
    // Settings must reach the voice before it starts, or its first moments would sound with old
    // ones; zero seconds means no velocity is worked out.
    system.Apply(*this, 0.0f);
    system.Backend().Play(voice);
    _paused = false;
    _pausedByListener = false;
    if (system.ListenerPause() && !_settings.IgnoreListenerPause) {
        // Started and held at once, so the sound begins when the listener's pause ends.
        system.Backend().Pause(voice);
        _pausedByListener = true;
    }
}

void AudioSource::Stop() {
    _paused = false;
    _pausedByListener = false;
    if (_voice < 0 || !System()) return;
    System()->Backend().Stop(Voice());
}

void AudioSource::Pause() {
    if (_voice < 0 || !System()) return;
    // A source held by the listener is not playing but can still be paused: the flag then keeps it
    // silent after the listener resumes.
    if (!IsPlaying() && !_pausedByListener) return;
    System()->Backend().Pause(Voice());
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused || _voice < 0 || !System()) return;
    _paused = false;
    // While the listener holds the source only the flag is cleared; SetListenerPause resumes the
    // voice later.
    if (!_pausedByListener) System()->Backend().Resume(Voice());
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = System();
    if (_voice < 0 || !system || _voiceGeneration != system->Generation()) return false;
    return system->Backend().State(_voice) == VoiceState::Playing;
}

bool AudioSource::IsPaused() const { return _paused; }

float AudioSource::Time() const {
    AudioSystem* system = System();
    if (_voice < 0 || !system || _voiceGeneration != system->Generation()) return 0.0f;
    return static_cast<float>(system->Backend().Offset(_voice));
}

void AudioSource::SetTime(float seconds) {
    if (!_clip) return;
    const int voice = Voice();
    if (voice >= 0) AudioSystem::Current().Backend().SetOffset(voice, seconds);
}

std::int64_t AudioSource::TimeSamples() const {
    if (!_clip) return 0;
    return static_cast<std::int64_t>(std::floor(static_cast<double>(Time()) * _clip->Frequency()));
}

void AudioSource::Awake() {
    if (_settings.PlayOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (AudioSystem* system = System()) system->Remove(*this);
}

}  // namespace Platform::Audio
