#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/audio/AudioEnums.h"
#include "game/audio/api/Fwd.h"
#include "game/audio/api/IAudioManager.h"

namespace Game::Audio {

// One sound, used once: it borrows a source from the manager, counts its start delay,
// starts the source, fades volume and pitch, notices the end of the clip and gives the
// source back when it stops. Stopped is final.
//
// Three clocks: `t` and the delay run on unscaled frame time (Update), fades on real
// time since start-up, and the manager's timed playback on scaled game time.
class AudioPlayer : public std::enable_shared_from_this<AudioPlayer> {
public:
    enum class State { Wait = 0, Delay = 1, Playing = 2, Pause = 3, Stop = 4 };
    using Callback = std::function<void()>;

    static constexpr const char* StoppedPlayerError =
        "A stopped AudioPlayer is not allowed to play again. You need to create a new AudioPlayer.";

    AudioPlayer(IAudioManager& audioManager, Platform::Audio::AudioSource& source, AudioType audioType, ClipPtr clip);
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    State GetState() const { return _state; }
    const std::string& Id() const { return _id; }
    AudioType GetAudioType() const { return _audioType; }
    bool IsPlaying() const { return _state == State::Delay || _state == State::Playing; }
    float Time() const;
    std::int64_t TimeSamples() const;
    ClipPtr Clip() const;
    bool Mute() const;
    bool IsAudioSourceDestroyed() const { return _source.Get() == nullptr; }
    Platform::Audio::AudioSource* Source() const { return _source.Get(); }
    float Volume() const { return _volume; }
    float Pitch() const { return _pitch; }
    float Delay() const { return _delay; }
    float PlayedTime() const { return _t; }

    // Playback: all but Stop throw std::logic_error with StoppedPlayerError once stopped.
    AudioPlayer& Play();
    AudioPlayer& Play(float fadeInDuration);
    AudioPlayer& Restart();
    AudioPlayer& Pause();
    AudioPlayer& Pause(float fadeOutDuration);
    AudioPlayer& UnPause();
    AudioPlayer& UnPause(float fadeInDuration);
    AudioPlayer& Stop();
    AudioPlayer& Stop(float fadeOutDuration);

    AudioPlayer& OnStart(Callback callback);
    AudioPlayer& OnPlay(Callback callback);
    AudioPlayer& OnPause(Callback callback);
    AudioPlayer& OnStop(Callback callback);
    AudioPlayer& OnComplete(Callback callback);

    AudioPlayer& SetVolume(float volume);
    AudioPlayer& SetPitch(float pitch);
    AudioPlayer& SetDelay(float delay);
    AudioPlayer& SetSyncPitchWithTimeScale(bool sync);
    AudioPlayer& SetAutoStop(bool autoStop);
    AudioPlayer& SetID(std::string id);
    AudioPlayer& SetMute(bool mute);
    AudioPlayer& SetClip(ClipPtr clip);
    AudioPlayer& SetAudioMixerGroup(std::shared_ptr<Platform::Audio::AudioMixerGroup> group);
    AudioPlayer& SetLoop(bool loop);
    AudioPlayer& SetPosition(Platform::Engine::Vector3 position);
    AudioPlayer& SetSpatialBlend(float blend);
    AudioPlayer& SetPanStereo(float pan);
    AudioPlayer& SetPriority(int priority);
    AudioPlayer& SetReverbZoneMix(float mix);
    AudioPlayer& SetVelocityUpdateMode(Platform::Audio::AudioVelocityUpdateMode mode);
    AudioPlayer& SetDopplerLevel(float level);
    AudioPlayer& SetSpread(float spread);
    AudioPlayer& SetRolloffMode(Platform::Audio::AudioRolloffMode mode);
    AudioPlayer& SetMinDistance(float distance);
    AudioPlayer& SetMaxDistance(float distance);
    AudioPlayer& SetIgnoreListenerPause(bool ignore);
    AudioPlayer& SetIgnoreListenerVolume(bool ignore);
    AudioPlayer& SetLink(Platform::Engine::GameObject& target, AudioLinkBehaviour behaviour);
    AudioPlayer& SetLink(Platform::Engine::Component& target, AudioLinkBehaviour behaviour);

    // A new fade replaces a running one, whose callback then never runs; a duration
    // of 0 or less sets the value at once and runs the callback.
    AudioPlayer& FadeVolume(float endValue, float duration, Callback onComplete = {});
    AudioPlayer& FadePitch(float endValue, float duration, Callback onComplete = {});

    // Completes once the player is neither delayed, playing nor paused.
    static Platform::Async::Task<void> WaitForCompletionAsync(AudioPlayerPtr player,
                                                              Platform::Async::CancellationToken cancellation = {});
    // Completes when the player waits or has stopped; cancelled, it pauses or stops the
    // player first and ends cancelled.
    static Platform::Async::Task<void> ToTask(AudioPlayerPtr player, AudioCancelBehaviour cancelBehaviour,
                                              Platform::Async::CancellationToken cancellation);

    // Run by the manager's tick.
    void Update();
    // The manager is going away: a later Stop gives the source back to nobody.
    void DetachFromManager() { _audioManager = nullptr; }

private:
    struct Fade {
        bool playing = false;
        double startTime = 0.0;
        float duration = 0.0f;
        float startValue = 0.0f;
        float endValue = 0.0f;
        Callback onComplete;
    };

    void Init();
    void ThrowIfStopped() const;
    void Start();
    void ApplyPitch();
    // Returns false when the fade is over (or not running).
    void Advance(Fade& fade, bool volume);
    void StartFade(Fade& fade, bool volume, float endValue, float duration, Callback onComplete);
    static void Run(const std::vector<Callback>& callbacks);

    State _state = State::Wait;
    std::string _id;
    std::vector<Callback> _onStart, _onPlay, _onPause, _onStop, _onComplete;
    float _delay = 0.0f;
    bool _syncPitchWithTimeScale = false;
    bool _autoStop = true;
    std::vector<Platform::Engine::ObjectHandle<AudioLinkTrigger>> _linkTriggers;
    Fade _volumeFade;
    Fade _pitchFade;
    float _t = 0.0f;
    float _pitch = 1.0f;
    float _volume = 1.0f;
    float _startFadeDuration = 0.0f;
    bool _started = false;
    // The volume a faded pause began from: the fade leaves 0 behind, and the sound
    // comes back at this volume when it resumes.
    float _volumeBeforePause = -1.0f;
    AudioType _audioType;
    Platform::Engine::ObjectHandle<Platform::Audio::AudioSource> _source;
    IAudioManager* _audioManager;
};

}  // namespace Game::Audio
