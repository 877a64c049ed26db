/*
 * Plays clips on three channels (music, effects, announcements), each with its own queue of
 * reusable audio sources. The Play calls end in Create, which takes a source, sets up a player
 * from the config and the volume settings, starts it and puts it on a waiting list. Tick drops
 * stopped players, moves the waiting ones to the active list and updates them all, so it has to be
 * called regularly. The group operations work on the active list through Select, which narrows it
 * by channel, clip and id. Release puts a player's source back in its queue for the next sound.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/Debug.h"
#include "game/audio/AudioEnums.h"

namespace Game::Audio {

namespace {

using Game::Startup::GameSetting;
using SourceHandle = Platform::Engine::ObjectHandle<Platform::Audio::AudioSource>;

// Lets the clip overloads share Create with the config ones. A null clip stays null, and Create
// then plays nothing.
ClipConfigPtr PlainConfig(ClipPtr clip) {
    if (!clip) return nullptr;
    auto config = std::make_shared<AudioClipConfig>();
    config->Clip = std::move(clip);
    return config;
}

}  // namespace

AudioManager::AudioManager(Platform::Di::IObjectResolver& resolver)
    : _settings(resolver.Resolve<Game::Startup::IGameSettings>()),
      _config(resolver.Resolve<AudioConfig>()),
      _settingSubscriber(
          resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>()) {
    // The handler captures this, so the subscription must end before the manager does; Dispose
    // sees to that, as it does for the two scene handlers.
    _settingSubscription =
        _settingSubscriber->Subscribe([this](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> message,
                                             Platform::Async::CancellationToken) {
            ApplySettings(message->ChangedSetting());
            return Platform::Async::CompletedTask();
        });
    // Without a running engine there are no scenes to follow, and the manager works without these
    // two handlers.
    if (auto* engine = Platform::Engine::Engine::TryCurrent()) {
        _sceneLoaded = engine->Scenes().OnSceneLoaded([this](Platform::Engine::Scene&) {
            ApplySettings(GameSetting::MusicVolume);
            ApplySettings(GameSetting::SfxVolume);
        });
        _sceneUnloaded = engine->Scenes().OnSceneUnloaded([this](Platform::Engine::Scene&) {
            // Stopping a player may run code that changes the active list, so the loop goes over a
            // copy, which also keeps the players alive meanwhile.
            const auto players = _players;
            for (const auto& player : players) player->Stop();
        });
    }
}

AudioManager::~AudioManager() { Dispose(); }

// Runs once, whether called directly or by the destructor. The flag is set first, and from then on
// Create returns null. Players are shared with callers and may outlive the manager, so each one,
// active or waiting, is detached from it.
void AudioManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _settingSubscription.Dispose();
    _sceneLoaded.Disconnect();
    _sceneUnloaded.Disconnect();
    for (const auto& player : _players) player->DetachFromManager();
    for (const auto& player : _waitingPlayers) player->DetachFromManager();
}

// Only the two volume settings have an effect; a change to any other setting falls through both
// tests.
void AudioManager::ApplySettings(GameSetting setting) {
    if (setting == GameSetting::MusicVolume) SetVolume(AudioType::BackgroundMusic, _settings->MusicVolume());
    if (setting == GameSetting::SfxVolume) SetVolume(AudioType::SoundEffect, _settings->SfxVolume());
}

// Global has no sources of its own and gives null, which callers must check.
std::deque<SourceHandle>* AudioManager::Queue(AudioType channel) {
    switch (channel) {
        case AudioType::BackgroundMusic:
            return &_musicSources;
        case AudioType::SoundEffect:
            return &_effectSources;
        case AudioType::Announcement:
            return &_announcementSources;
        case AudioType::Global:
            break;
    }
    return nullptr;
}

const std::deque<SourceHandle>* AudioManager::Queue(AudioType channel) const {
    // Reuses the switch above instead of repeating it. The cast is sound because that overload
    // only picks a member and changes nothing.
    return const_cast<AudioManager*>(this)->Queue(channel);
}

// Sources that died with their scene still count until TakeSource meets and drops them.
std::size_t AudioManager::IdleSourceCount(AudioType channel) const {
    const auto* queue = Queue(channel);
    return queue ? queue->size() : 0;
}

// The root and the sources live in the scene that was active when they were made and
// die with it: a dead source in a queue is dropped when met, and a dead root is made
// again, so a sound never plays on a source that went with its scene.
Platform::Audio::AudioSource* AudioManager::TakeSource(AudioType channel) {
    auto* queue = Queue(channel);
    if (!queue) return nullptr;
    while (!queue->empty()) {
        SourceHandle handle = queue->front();
        // Taken off the queue before the check, so a dead source is gone for good and a live one
        // cannot be handed out twice.
        queue->pop_front();
        // An object marked for destruction can still be reached through its handle, so both tests
        // are needed.
        if (auto* source = handle.Get(); source && !source->GetGameObject().IsPendingDestroy()) return source;
    }
    auto* engine = Platform::Engine::Engine::TryCurrent();
    Platform::Engine::Scene* scene = engine ? engine->Scenes().GetActiveScene() : nullptr;
    // The null returned here passes through Create, so the caller's Play call gives back a null
    // player and the log tells why.
    if (!scene) {
        Platform::Log::Debug::LogError("AudioManager: no scene is loaded to hold the audio sources");
        return nullptr;
    }
    Platform::Engine::GameObject* root = _root.Get();
    // The root is made again under the same condition as a source is dropped, so new sources never
    // hang under an object about to vanish.
    if (!root || root->IsPendingDestroy()) {
        root = &scene->CreateGameObject("AudioManager");
        _root = root;
    }
    Platform::Engine::GameObject& object =
        scene->CreateGameObject(std::string(AudioTypeName(channel)) + " Player", &root->GetTransform());
    auto* source = object.AddComponent<Platform::Audio::AudioSource>();
    // Create starts the sound itself once group, volume and pitch are set; a source that played on
    // awake would start before that.
    if (source) source->Settings().PlayOnAwake = false;
    return source;
}

// Returns null when there is no clip, no source, or the manager is disposed, so callers must check
// the result. Everything audible is set before Play, so the first moment of sound already has the
// right volume and pitch.
AudioPlayerPtr AudioManager::Create(const ClipConfigPtr& config, AudioType channel, float fadeInDuration) {
    if (!config || !config->Clip || _disposed) return nullptr;
    Platform::Audio::AudioSource* source = TakeSource(channel);
    if (!source) return nullptr;
    auto player = std::make_shared<AudioPlayer>(*this, *source, channel, config->Clip);
    std::shared_ptr<Platform::Audio::AudioMixerGroup> group;
    if (_config) {
        group = channel == AudioType::BackgroundMusic ? _config->BackgroundMusicMixer
                : channel == AudioType::SoundEffect   ? _config->SoundEffectsMixer
                                                      : _config->AnnouncerEffectsMixer;
    }
    player->SetAudioMixerGroup(std::move(group));
    // Music repeats until it is stopped; effects and announcements play once.
    player->SetLoop(channel == AudioType::BackgroundMusic);
    // Announcements take the effects setting, as only music has its own here. A setting of 20 with
    // a volume multiplier of 1.5 gives 20 * 1.5 / 100 = 0.3.
    const int setting = channel == AudioType::BackgroundMusic ? _settings->MusicVolume() : _settings->SfxVolume();
    player->SetVolume(static_cast<float>(setting) * config->VolumeMultiplier / 100.0f);
    player->SetPitch(config->PitchMultiplier);
    // The player goes on the waiting list, not the active one, so a sound started from inside
    // Tick's loop gets its first update in the following Tick.
    _waitingPlayers.push_back(player);
    if (fadeInDuration > 0.0f) {
        player->Play(fadeInDuration);
    } else {
        player->Play();
    }
    return player;
}

AudioPlayerPtr AudioManager::PlaySE(ClipPtr clip, float fadeInDuration) {
    return Create(PlainConfig(std::move(clip)), AudioType::SoundEffect, fadeInDuration);
}
AudioPlayerPtr AudioManager::PlaySE(ClipConfigPtr config, float fadeInDuration) {
    return Create(config, AudioType::SoundEffect, fadeInDuration);
}
AudioPlayerPtr AudioManager::PlayBGM(ClipPtr clip, float fadeInDuration) {
    return Create(PlainConfig(std::move(clip)), AudioType::BackgroundMusic, fadeInDuration);
}
AudioPlayerPtr AudioManager::PlayBGM(ClipConfigPtr config, float fadeInDuration) {
    return Create(config, AudioType::BackgroundMusic, fadeInDuration);
}
AudioPlayerPtr AudioManager::PlayAnnouncement(ClipPtr clip, float fadeInDuration) {
    return Create(PlainConfig(std::move(clip)), AudioType::Announcement, fadeInDuration);
}
AudioPlayerPtr AudioManager::PlayAnnouncement(ClipConfigPtr config, float fadeInDuration) {
    return Create(config, AudioType::Announcement, fadeInDuration);
}

// Does nothing for a player without a source or on a channel without a queue.
void AudioManager::Release(AudioPlayer& player) {
    Platform::Audio::AudioSource* source = player.Source();
    auto* queue = Queue(player.GetAudioType());
    if (!source || !queue) return;
    // A source may be released more than once but must be queued only once; two entries would give
    // the same source to two players.
    const bool queued =
        std::any_of(queue->begin(), queue->end(), [source](const SourceHandle& idle) { return idle.Refers(source); });
    if (!queued) queue->emplace_back(source);
}

// Inputs: the active list (the waiting list is left out on purpose). Output: the
// players of the channel not in Wait, narrowed by clip and id.
std::vector<AudioPlayerPtr> AudioManager::Select(AudioType channel, const ClipPtr& clip,
                                                 const std::optional<std::string>& id) const {
    // The result holds its own shares in the players, so callers can act on them even if that
    // changes the active list. It can include players that have stopped but that Tick has not yet
    // removed.
    std::vector<AudioPlayerPtr> selected;
    for (const auto& player : _players) {
        if (player->GetAudioType() != channel || player->GetState() == AudioPlayer::State::Wait) continue;
        // A null clip and an empty optional id each mean no restriction. Clips are matched by
        // pointer, not by content.
        if (clip && player->Clip() != clip) continue;
        if (id && player->Id() != *id) continue;
        selected.push_back(player);
    }
    return selected;
}

// Stopped players go first, then the waiting ones join. One that stopped while still waiting is
// therefore added, updated once and removed in the next Tick.
void AudioManager::Tick() {
    std::erase_if(_players,
                  [](const AudioPlayerPtr& player) { return player->GetState() == AudioPlayer::State::Stop; });
    _players.insert(_players.end(), _waitingPlayers.begin(), _waitingPlayers.end());
    _waitingPlayers.clear();
    // A copy: a player's callbacks may start or stop sounds.
    const auto players = _players;
    for (const auto& player : players) player->Update();
}

void AudioManager::Restart(AudioType channel, const ClipPtr& clip, const std::optional<std::string>& id) {
    for (const auto& player : Select(channel, clip, id)) {
        // Select still returns stopped players until the next Tick; without this test they would
        // start again.
        if (player->GetState() != AudioPlayer::State::Stop) player->Restart();
    }
}

void AudioManager::Pause(AudioType channel, const ClipPtr& clip, const std::optional<std::string>& id, float duration) {
    for (const auto& player : Select(channel, clip, id)) {
        if (player->GetState() != AudioPlayer::State::Stop) player->Pause(duration);
    }
}

void AudioManager::UnPause(AudioType channel, const ClipPtr& clip, const std::optional<std::string>& id,
                           float duration) {
    for (const auto& player : Select(channel, clip, id)) {
        if (player->GetState() == AudioPlayer::State::Stop) continue;
        // A positive time picks the overload that takes a duration; zero or less resumes without
        // one.
        if (duration > 0.0f) {
            player->UnPause(duration);
        } else {
            player->UnPause();
        }
    }
}

void AudioManager::Stop(AudioType channel, const ClipPtr& clip, const std::optional<std::string>& id, float duration) {
    for (const auto& player : Select(channel, clip, id)) player->Stop(duration);
}

void AudioManager::Mute(AudioType channel, bool mute) {
    for (const auto& player : Select(channel, nullptr, std::nullopt)) player->SetMute(mute);
}

// Reaches only players active now. Those created later read the setting themselves in Create. A
// volume of 20 becomes 0.2.
void AudioManager::SetVolume(AudioType channel, int volume) {
    for (const auto& player : Select(channel, nullptr, std::nullopt)) {
        player->SetVolume(static_cast<float>(volume) / 100.0f);
    }
}

// A null clip stops every active effect, since Select then does not filter by clip.
void AudioManager::StopAllSfx(const ClipPtr& clip, float fadeOutDuration) {
    Stop(AudioType::SoundEffect, clip, std::nullopt, fadeOutDuration);
}
void AudioManager::StopAllSfx() { StopAllSfx(0.0f); }
void AudioManager::StopAllSfx(float fadeOutDuration) {
    Stop(AudioType::SoundEffect, nullptr, std::nullopt, fadeOutDuration);
}
void AudioManager::StopAllSfxById(const std::string& id, float fadeOutDuration) {
    Stop(AudioType::SoundEffect, nullptr, id, fadeOutDuration);
}
void AudioManager::StopAllBGM(const ClipPtr& clip, float fadeOutDuration) {
    Stop(AudioType::BackgroundMusic, clip, std::nullopt, fadeOutDuration);
}
void AudioManager::StopAllBGM() { StopAllBGM(0.0f); }
void AudioManager::StopAllBGM(float fadeOutDuration) {
    Stop(AudioType::BackgroundMusic, nullptr, std::nullopt, fadeOutDuration);
}
void AudioManager::StopAllBGMById(const std::string& id, float fadeOutDuration) {
    Stop(AudioType::BackgroundMusic, nullptr, id, fadeOutDuration);
}
void AudioManager::StopAllAnnouncement(const ClipPtr& clip, float fadeOutDuration) {
    Stop(AudioType::Announcement, clip, std::nullopt, fadeOutDuration);
}
void AudioManager::StopAllAnnouncement() { Stop(AudioType::Announcement, nullptr, std::nullopt, 0.0f); }
// Covers music and effects only; announcements play on and have their own stop calls. The same
// holds for the other StopAll forms and for RestartAll, PauseAll and UnPauseAll.
void AudioManager::StopAll(float fadeOutDuration) {
    StopAllBGM(fadeOutDuration);
    StopAllSfx(fadeOutDuration);
}
void AudioManager::StopAll(const ClipPtr& clip, float fadeOutDuration) {
    StopAllBGM(clip, fadeOutDuration);
    StopAllSfx(clip, fadeOutDuration);
}
void AudioManager::StopAllById(const std::string& id, float fadeOutDuration) {
    StopAllBGMById(id, fadeOutDuration);
    StopAllSfxById(id, fadeOutDuration);
}
void AudioManager::RestartAllBGM(const ClipPtr& clip) { Restart(AudioType::BackgroundMusic, clip); }
void AudioManager::RestartAllSfx(const ClipPtr& clip) { Restart(AudioType::SoundEffect, clip); }
void AudioManager::RestartAll(const ClipPtr& clip) {
    RestartAllBGM(clip);
    RestartAllSfx(clip);
}
// The duration comes before the clip here, the other way round from the stop calls.
void AudioManager::PauseAllBGM(float fadeOutDuration, const ClipPtr& clip) {
    Pause(AudioType::BackgroundMusic, clip, std::nullopt, fadeOutDuration);
}
void AudioManager::PauseAllSfx(float fadeOutDuration, const ClipPtr& clip) {
    Pause(AudioType::SoundEffect, clip, std::nullopt, fadeOutDuration);
}
void AudioManager::PauseAll(float fadeOutDuration, const ClipPtr& clip) {
    PauseAllBGM(fadeOutDuration, clip);
    PauseAllSfx(fadeOutDuration, clip);
}
void AudioManager::UnPauseAllBGM(float fadeInDuration, const ClipPtr& clip) {
    UnPause(AudioType::BackgroundMusic, clip, std::nullopt, fadeInDuration);
}
void AudioManager::UnPauseAllSfx(float fadeInDuration, const ClipPtr& clip) {
    UnPause(AudioType::SoundEffect, clip, std::nullopt, fadeInDuration);
}
void AudioManager::UnPauseAll(float fadeInDuration, const ClipPtr& clip) {
    UnPauseAllBGM(fadeInDuration, clip);
    UnPauseAllSfx(fadeInDuration, clip);
}
void AudioManager::SetMuteAllSfx(bool mute) { Mute(AudioType::SoundEffect, mute); }
void AudioManager::SetMuteAllBGM(bool mute) { Mute(AudioType::BackgroundMusic, mute); }
void AudioManager::SetAllBgmVolume(int volume) { SetVolume(AudioType::BackgroundMusic, volume); }
void AudioManager::SetAllSfxVolume(int volume) { SetVolume(AudioType::SoundEffect, volume); }

// A copy of the active list: a sound just started is missing until the next Tick, while a stopped
// one is still there until then.
std::vector<AudioPlayerPtr> AudioManager::GetPlayers() const { return _players; }

// Searches all channels and does not filter by state, unlike Select.
std::vector<AudioPlayerPtr> AudioManager::GetPlayersByID(const std::string& id) const {
    std::vector<AudioPlayerPtr> found;
    for (const auto& player : _players) {
        if (player->Id() == id) found.push_back(player);
    }
    return found;
}

// A null clip is compared like any other here and does not mean every clip, as it does in Select.
std::vector<AudioPlayerPtr> AudioManager::GetPlayersByClip(const ClipPtr& clip) const {
    std::vector<AudioPlayerPtr> found;
    for (const auto& player : _players) {
        if (player->Clip() == clip) found.push_back(player);
    }
    return found;
}

Platform::Async::Task<void> AudioManager::Play(ClipConfigPtr clipData, AudioType channel,
                                               Platform::Async::CancellationToken cancellationToken, float delay,
                                               float fadeInDuration, float duration, float fadeOutDuration) {
    // The arguments are handed over by value, so the coroutine owns them across its waits and the
    // caller's copies may go.
    return PlayTimed(this, std::move(clipData), channel, std::move(cancellationToken), delay, fadeInDuration, duration,
                     fadeOutDuration);
}

// Inputs: the config, the channel, the token and the four times. The sound this call
// starts is its own: the end of the duration, and a cancellation while it plays, stop
// that player only (a looping music would otherwise play on for good, and other
// players of the same clip are not this call's to stop).
Platform::Async::Task<void> AudioManager::PlayTimed(AudioManager* manager, ClipConfigPtr clipData, AudioType channel,
                                                    Platform::Async::CancellationToken cancellation, float delay,
                                                    float fadeInDuration, float duration, float fadeOutDuration) {
    // Without a clip the task completes at once and does not wait out the delay.
    if (!clipData || !clipData->Clip) co_return;
    if (delay > 0.0f) {
        // A cancellation during the delay leaves through this wait, before any player exists, so
        // there is nothing to stop. The manager is used right after it and must still exist then.
        co_await Platform::Async::Delay(delay, Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, cancellation);
    }
    AudioPlayerPtr player = manager->Create(clipData, channel, fadeInDuration);
    // With no duration the task ends as soon as the sound has started. The sound then plays on by
    // itself, and the token no longer affects it.
    if (!player || duration <= 0.0f) co_return;
    bool cancelled = false;
    try {
        co_await Platform::Async::Delay(duration, Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, cancellation);
    } catch (const Platform::Async::OperationCanceledException&) {
        cancelled = true;
    }
    // Reached both when the time is up and after a cancellation. With a duration of 5 and a
    // fade-out of 2, Stop is called after 5 seconds, so the fade comes on top of the duration, and
    // the task does not wait for it.
    player->Stop(fadeOutDuration);
    // Thrown only after the stop, so the awaiting caller still learns of the cancellation and the
    // sound is not left playing.
    if (cancelled) throw Platform::Async::OperationCanceledException();
}

}  // namespace Game::Audio
