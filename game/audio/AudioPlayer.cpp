/*
 * Drives one engine audio source through waiting, delay, playing, pause and stop. Play only sets
 * the state; Update, called once a frame, advances the clock, starts the source when the delay is
 * over, notices the end of the clip and moves the volume and pitch fades. Volume and pitch are
 * kept in the player and written to the source again on each active update, while the other sound
 * settings live on the source alone. Stop is final: it gives the source back to the manager, after
 * which play, pause and resume calls throw.
 */
#include "game/audio/AudioPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "game/audio/AudioLinkTrigger.h"

namespace Game::Audio {

AudioPlayer::AudioPlayer(IAudioManager& audioManager, Platform::Audio::AudioSource& source, AudioType audioType,
                         ClipPtr clip)
    : _audioType(audioType), _source(&source), _audioManager(&audioManager) {
    source.SetClip(std::move(clip));
    source.Settings().PlayOnAwake = false;
    Init();
}

// Brings the player and its source back to their starting values. Callbacks are dropped without
// being run, and the id is left as it is.
void AudioPlayer::Init() {
    _started = false;
    _state = State::Wait;
    _delay = 0.0f;
    _volumeFade = Fade{};
    _pitchFade = Fade{};
    _syncPitchWithTimeScale = false;
    _autoStop = true;
    _t = 0.0f;
    _pitch = 1.0f;
    _volume = 1.0f;
    _startFadeDuration = 0.0f;
    // -1 marks that no volume is saved. 0 is a valid saved volume, which is why the tests
    // elsewhere use >= 0.
    _volumeBeforePause = -1.0f;
    // Unregisters from each trigger before the list is cleared. A trigger may have been destroyed
    // with its object, hence the test on the handle.
    for (auto& trigger : _linkTriggers) {
        if (AudioLinkTrigger* live = trigger.Get()) live->RemoveAudioPlayer(*this);
    }
    _linkTriggers.clear();
    if (Platform::Audio::AudioSource* source = _source.Get()) {
        source->Stop();
        auto& settings = source->Settings();
        // Carried over the reset: default settings would drop the source's routing, and its
        // channel's mixer level would no longer reach it.
        const auto group = settings.OutputAudioMixerGroup;
        settings = Platform::Audio::AudioSourceSettings{};
        settings.PlayOnAwake = false;
        settings.OutputAudioMixerGroup = group;
        source->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    }
    _onStart.clear();
    _onPlay.clear();
    _onPause.clear();
    _onStop.clear();
    _onComplete.clear();
}

// A stopped player has given up its source, which may already serve another player, so it cannot
// be revived.
void AudioPlayer::ThrowIfStopped() const {
    if (_state == State::Stop) throw std::logic_error(StoppedPlayerError);
}

void AudioPlayer::Run(const std::vector<Callback>& callbacks) {
    // A copy: a callback may add to the chain it is run from.
    const auto snapshot = callbacks;
    for (const auto& callback : snapshot) {
        if (callback) callback();
    }
}

float AudioPlayer::Time() const {
    const auto* source = _source.Get();
    return source ? source->Time() : 0.0f;
}

std::int64_t AudioPlayer::TimeSamples() const {
    const auto* source = _source.Get();
    return source ? source->TimeSamples() : 0;
}

ClipPtr AudioPlayer::Clip() const {
    const auto* source = _source.Get();
    return source ? source->GetClip() : nullptr;
}

bool AudioPlayer::Mute() const {
    const auto* source = _source.Get();
    return source && source->Settings().Mute;
}

AudioPlayer& AudioPlayer::Play() {
    ThrowIfStopped();
    _state = _t < _delay ? State::Delay : State::Playing;
    return *this;
}

AudioPlayer& AudioPlayer::Play(float fadeInDuration) {
    ThrowIfStopped();
    // Kept for Start, which begins the fade together with the clip, so that a delay does not use
    // up part of it.
    _startFadeDuration = fadeInDuration;
    return Play();
}

// Puts the clock back to 0, so a 2 second delay is waited out again. Clearing _started makes
// Update go through Start once more, with its fade-in and its OnStart callbacks.
AudioPlayer& AudioPlayer::Restart() {
    ThrowIfStopped();
    _t = 0.0f;
    _started = false;
    if (auto* source = _source.Get()) source->Stop();
    return Play();
}

AudioPlayer& AudioPlayer::Pause() {
    ThrowIfStopped();
    if (auto* source = _source.Get()) source->Pause();
    Run(_onPause);
    _state = State::Pause;
    return *this;
}

AudioPlayer& AudioPlayer::Pause(float fadeOutDuration) {
    ThrowIfStopped();
    if (fadeOutDuration <= 0.0f) return Pause();
    // Saved before the fade, which brings _volume itself down to 0; UnPause needs the old value to
    // be heard again.
    _volumeBeforePause = _volume;
    // The callback is stored inside this player, so a shared pointer in it would form a cycle and
    // keep the player alive.
    std::weak_ptr<AudioPlayer> self = weak_from_this();
    return FadeVolume(0.0f, fadeOutDuration, [self] {
        // The state is tested first because Pause throws on a stopped player.
        if (auto player = self.lock(); player && player->_state != State::Stop) player->Pause();
    });
}

AudioPlayer& AudioPlayer::UnPause() {
    ThrowIfStopped();
    if (_state != State::Pause) return *this;
    // Undoes a faded pause: a player that was at 0.8 has been faded to 0 and would otherwise
    // resume silent. After a plain pause nothing is saved and the volume stays as it is.
    if (_volumeBeforePause >= 0.0f) {
        SetVolume(_volumeBeforePause);
        _volumeBeforePause = -1.0f;
    }
    if (auto* source = _source.Get()) source->UnPause();
    _state = _t < _delay ? State::Delay : State::Playing;
    return *this;
}

AudioPlayer& AudioPlayer::UnPause(float fadeInDuration) {
    ThrowIfStopped();
    if (_state != State::Pause) return *this;
    // After a faded pause the source holds 0: resume towards the volume from before it.
    const float target = _volumeBeforePause >= 0.0f ? _volumeBeforePause : _volume;
    _volumeBeforePause = -1.0f;
    if (auto* source = _source.Get()) source->UnPause();
    _state = _t < _delay ? State::Delay : State::Playing;
    // StartFade takes the source's present volume as its start, so this 0 makes the fade rise from
    // silence. With a duration of 0 or less the next call sets the target at once.
    SetVolume(0.0f);
    return FadeVolume(target, fadeInDuration);
}

AudioPlayer& AudioPlayer::Stop() {
    // Makes a repeated stop harmless, so the source is not released twice.
    if (_state == State::Stop) return *this;
    if (auto* source = _source.Get()) source->Stop();
    Run(_onStop);
    // Kept alive through the release: the manager may hold the last reference.
    const auto keep = shared_from_this();
    // Has to come before the handle is reset, as the manager can reach the source only while the
    // player still holds it.
    if (_audioManager) _audioManager->Release(*this);
    _source.Reset();
    _state = State::Stop;
    return *this;
}

AudioPlayer& AudioPlayer::Stop(float fadeOutDuration) {
    // Fades advance only while the player sounds: a waiting or paused player would
    // hold its source for good, so it stops at once.
    if (fadeOutDuration <= 0.0f || !IsPlaying()) return Stop();
    std::weak_ptr<AudioPlayer> self = weak_from_this();
    return FadeVolume(0.0f, fadeOutDuration, [self] {
        // Needs no state test, unlike the faded pause, because Stop returns at once on a stopped
        // player.
        if (auto player = self.lock()) player->Stop();
    });
}

// Callbacks add up and run in the order they were added; a later one does not replace an earlier
// one.
AudioPlayer& AudioPlayer::OnStart(Callback callback) {
    _onStart.push_back(std::move(callback));
    return *this;
}
AudioPlayer& AudioPlayer::OnPlay(Callback callback) {
    _onPlay.push_back(std::move(callback));
    return *this;
}
AudioPlayer& AudioPlayer::OnPause(Callback callback) {
    _onPause.push_back(std::move(callback));
    return *this;
}
AudioPlayer& AudioPlayer::OnStop(Callback callback) {
    _onStop.push_back(std::move(callback));
    return *this;
}
AudioPlayer& AudioPlayer::OnComplete(Callback callback) {
    _onComplete.push_back(std::move(callback));
    return *this;
}

// The field is the value that counts: Update writes it to the source on each active frame, so a
// volume set directly on the source does not last.
AudioPlayer& AudioPlayer::SetVolume(float volume) {
    _volume = volume;
    if (auto* source = _source.Get()) source->Settings().Volume = volume;
    return *this;
}

// The field stays unscaled and only the source gets the product: a pitch of 1.2 at a time scale of
// 0.5 plays at 0.6. Update repeats this each active frame, which is how a changed time scale is
// picked up.
void AudioPlayer::ApplyPitch() {
    auto* source = _source.Get();
    if (!source) return;
    source->Settings().Pitch = _syncPitchWithTimeScale ? _pitch * Platform::Engine::Time::TimeScale() : _pitch;
}

AudioPlayer& AudioPlayer::SetPitch(float pitch) {
    _pitch = pitch;
    ApplyPitch();
    return *this;
}

// Measured from the start of the clock, not from this call: before the sound starts, setting 3
// when the clock stands at 1 leaves 2 seconds.
AudioPlayer& AudioPlayer::SetDelay(float delay) {
    _delay = delay;
    return *this;
}
AudioPlayer& AudioPlayer::SetSyncPitchWithTimeScale(bool sync) {
    _syncPitchWithTimeScale = sync;
    return *this;
}
// With this off, a player whose clip has ended keeps its source until it is played again or
// stopped.
AudioPlayer& AudioPlayer::SetAutoStop(bool autoStop) {
    _autoStop = autoStop;
    return *this;
}
AudioPlayer& AudioPlayer::SetID(std::string id) {
    _id = std::move(id);
    return *this;
}

namespace {
// Applies a change straight to the source. Without a source, as after Stop, the change is lost,
// since the player keeps no copy, but the call chain goes on.
template <class Change>
AudioPlayer& WithSource(AudioPlayer& player, Change change) {
    if (auto* source = player.Source()) change(*source);
    return player;
}
}  // namespace

AudioPlayer& AudioPlayer::SetMute(bool mute) {
    return WithSource(*this, [mute](auto& source) { source.Settings().Mute = mute; });
}
AudioPlayer& AudioPlayer::SetClip(ClipPtr clip) {
    return WithSource(*this, [&clip](auto& source) { source.SetClip(std::move(clip)); });
}
AudioPlayer& AudioPlayer::SetAudioMixerGroup(std::shared_ptr<Platform::Audio::AudioMixerGroup> group) {
    return WithSource(*this, [&group](auto& source) { source.Settings().OutputAudioMixerGroup = std::move(group); });
}
AudioPlayer& AudioPlayer::SetLoop(bool loop) {
    return WithSource(*this, [loop](auto& source) { source.Settings().Loop = loop; });
}
AudioPlayer& AudioPlayer::SetPosition(Platform::Engine::Vector3 position) {
    return WithSource(*this, [position](auto& source) { source.GetTransform().SetPosition(position); });
}
AudioPlayer& AudioPlayer::SetSpatialBlend(float blend) {
    return WithSource(*this, [blend](auto& source) { source.Settings().SpatialBlend = blend; });
}
AudioPlayer& AudioPlayer::SetPanStereo(float pan) {
    return WithSource(*this, [pan](auto& source) { source.Settings().PanStereo = pan; });
}
AudioPlayer& AudioPlayer::SetPriority(int priority) {
    return WithSource(*this, [priority](auto& source) { source.Settings().Priority = priority; });
}
AudioPlayer& AudioPlayer::SetReverbZoneMix(float mix) {
    return WithSource(*this, [mix](auto& source) { source.Settings().ReverbZoneMix = mix; });
}
AudioPlayer& AudioPlayer::SetVelocityUpdateMode(Platform::Audio::AudioVelocityUpdateMode mode) {
    return WithSource(*this, [mode](auto& source) { source.Settings().VelocityUpdateMode = mode; });
}
AudioPlayer& AudioPlayer::SetDopplerLevel(float level) {
    return WithSource(*this, [level](auto& source) { source.Settings().DopplerLevel = level; });
}
AudioPlayer& AudioPlayer::SetSpread(float spread) {
    return WithSource(*this, [spread](auto& source) { source.Settings().Spread = spread; });
}
AudioPlayer& AudioPlayer::SetRolloffMode(Platform::Audio::AudioRolloffMode mode) {
    return WithSource(*this, [mode](auto& source) { source.Settings().RolloffMode = mode; });
}
AudioPlayer& AudioPlayer::SetMinDistance(float distance) {
    return WithSource(*this, [distance](auto& source) { source.Settings().MinDistance = distance; });
}
AudioPlayer& AudioPlayer::SetMaxDistance(float distance) {
    return WithSource(*this, [distance](auto& source) { source.Settings().MaxDistance = distance; });
}
AudioPlayer& AudioPlayer::SetIgnoreListenerPause(bool ignore) {
    return WithSource(*this, [ignore](auto& source) { source.Settings().IgnoreListenerPause = ignore; });
}
AudioPlayer& AudioPlayer::SetIgnoreListenerVolume(bool ignore) {
    return WithSource(*this, [ignore](auto& source) { source.Settings().IgnoreListenerVolume = ignore; });
}

// Uses the one trigger component of the target object and adds it if it is missing. The player
// must already be owned by a shared pointer, so this cannot be called from a constructor.
AudioPlayer& AudioPlayer::SetLink(Platform::Engine::GameObject& target, AudioLinkBehaviour behaviour) {
    AudioLinkTrigger* trigger = target.GetComponent<AudioLinkTrigger>();
    if (!trigger) trigger = target.AddComponent<AudioLinkTrigger>();
    if (!trigger) return *this;
    const bool known = std::any_of(_linkTriggers.begin(), _linkTriggers.end(),
                                   [trigger](const auto& handle) { return handle.Get() == trigger; });
    // Each trigger is listed once, for Init to unregister from; linking again still passes the new
    // behaviour to the trigger.
    if (!known) _linkTriggers.emplace_back(trigger);
    trigger->AddAudioPlayer(shared_from_this(), behaviour);
    return *this;
}

AudioPlayer& AudioPlayer::SetLink(Platform::Engine::Component& target, AudioLinkBehaviour behaviour) {
    return SetLink(target.GetGameObject(), behaviour);
}

// Replaces any fade running in the same slot, and the callback of the replaced fade never runs: a
// FadeVolume during a faded stop therefore cancels the stop. A duration of 0 or less sets the end
// value and runs the new callback before returning.
void AudioPlayer::StartFade(Fade& fade, bool volume, float endValue, float duration, Callback onComplete) {
    if (duration <= 0.0f) {
        fade = Fade{};
        if (volume) {
            SetVolume(endValue);
        } else {
            SetPitch(endValue);
        }
        if (onComplete) onComplete();
        return;
    }
    const auto* source = _source.Get();
    // Starting from the present value avoids a jump: a fade from 1 to 0 that is replaced at 0.4
    // goes on from 0.4.
    const float current =
        volume ? (source ? source->Settings().Volume : _volume) : (source ? source->Settings().Pitch : _pitch);
    // Real time is used, so a slowed or stopped time scale does not stretch the fade.
    fade = Fade{true,     Platform::Engine::Time::RealtimeSinceStartupAsDouble(),
                duration, current,
                endValue, std::move(onComplete)};
}

AudioPlayer& AudioPlayer::FadeVolume(float endValue, float duration, Callback onComplete) {
    StartFade(_volumeFade, true, endValue, duration, std::move(onComplete));
    return *this;
}

AudioPlayer& AudioPlayer::FadePitch(float endValue, float duration, Callback onComplete) {
    StartFade(_pitchFade, false, endValue, duration, std::move(onComplete));
    return *this;
}

// Inputs: the fade's start time, duration and values, and real time now. It sets the
// player's value on the straight line between them and ends, running its callback
// once, when the duration has passed.
void AudioPlayer::Advance(Fade& fade, bool volume) {
    if (!fade.playing || !_source.Get()) return;
    const double elapsed = Platform::Engine::Time::RealtimeSinceStartupAsDouble() - fade.startTime;
    const float fraction =
        fade.duration == 0.0f ? 0.0f : std::clamp(static_cast<float>(elapsed / fade.duration), 0.0f, 1.0f);
    // For a fade from 1 to 0 over 2 seconds, 0.5 seconds in, the fraction is 0.25 and the value
    // 0.75.
    const float value = fade.startValue + (fade.endValue - fade.startValue) * fraction;
    if (volume) {
        SetVolume(value);
    } else {
        SetPitch(value);
    }
    if (elapsed >= fade.duration) {
        // The slot is emptied before the callback runs, because the callback may start a new fade
        // in it; clearing it afterwards would wipe that fade out.
        fade.playing = false;
        Callback onComplete = std::move(fade.onComplete);
        fade.onComplete = {};
        if (onComplete) onComplete();
    }
}

void AudioPlayer::Start() {
    if (_startFadeDuration > 0.0f) {
        // The target is read before the volume drops to 0, and all of this precedes Play on the
        // source, so the clip does not begin at full volume. With a volume of 0.8 the fade runs
        // from 0 to 0.8.
        const float target = _volume;
        SetVolume(0.0f);
        FadeVolume(target, _startFadeDuration);
    }
    if (auto* source = _source.Get()) source->Play();
    Run(_onStart);
    _started = true;
}

// Inputs: the state, unscaled frame time and the source's playing flag. The delay
// counts down before the start; a clip that ended completes the player, which stops
// (autoStop) or waits for the next Play. Fades move on after that.
void AudioPlayer::Update() {
    auto* source = _source.Get();
    // Waiting and paused players leave here, so neither their clock nor their fades advance.
    if (!source || !IsPlaying()) return;
    // Kept alive: a callback may drop the caller's last reference.
    const auto keep = shared_from_this();
    SetPitch(_pitch);
    SetVolume(_volume);
    _t += Platform::Engine::Time::UnscaledDeltaTime();
    // Runs on each active frame, including those spent in the delay, and not just once when the
    // sound begins.
    Run(_onPlay);
    if (_t < _delay) {
        _state = State::Delay;
        return;
    }
    _state = State::Playing;
    // A frame that starts the source skips the end test, which is made from the next update on.
    // That test also passes over a paused source, which is silent but has not ended.
    if (!_started) {
        Start();
    } else if (!source->IsPlaying() && !source->IsPaused()) {
        Run(_onComplete);
        // A completion callback may have stopped the player; going on with autoStop off would put
        // it back into Wait without a source.
        if (_state == State::Stop) return;
        if (_autoStop) {
            Stop();
            return;
        }
        // Prepares for the next Play: the delay counts from 0 again and Update calls Start again.
        _t = 0.0f;
        _started = false;
        _state = State::Wait;
    }
    Advance(_volumeFade, true);
    Advance(_pitchFade, false);
}

// Takes the shared pointer by value, so the player lives as long as the wait. A player in Wait
// ends it at once, so call Play first. The token goes only to Yield; cancelling does not pause or
// stop the player, unlike in ToTask.
Platform::Async::Task<void> AudioPlayer::WaitForCompletionAsync(AudioPlayerPtr player,
                                                                Platform::Async::CancellationToken cancellation) {
    while (player->_state == State::Delay || player->_state == State::Playing || player->_state == State::Pause) {
        co_await Platform::Async::Yield(Platform::Async::PlayerLoopTiming::Update, cancellation);
    }
}

Platform::Async::Task<void> AudioPlayer::ToTask(AudioPlayerPtr player, AudioCancelBehaviour cancelBehaviour,
                                                Platform::Async::CancellationToken cancellation) {
    // Tested before the token, so a player that has already finished ends the task normally even
    // if cancellation was requested.
    while (player->_state != State::Wait && player->_state != State::Stop) {
        if (cancellation.IsCancellationRequested()) {
            if (cancelBehaviour == AudioCancelBehaviour::Pause) {
                player->Pause();
            } else {
                player->Stop();
            }
            throw Platform::Async::OperationCanceledException();
        }
        // The token is not passed on here: the loop checks it itself, so that the player is paused
        // or stopped before the exception is thrown.
        co_await Platform::Async::Yield(Platform::Async::PlayerLoopTiming::Update);
    }
}

}  // namespace Game::Audio
