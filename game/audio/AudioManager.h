/*
 * Hands out players for music, effects and announcements, and acts on them in groups chosen by
 * channel, clip or id. The PlaySE, PlayBGM and PlayAnnouncement calls return a shared player that
 * the caller can go on configuring. When a player stops it calls Release, which is where the
 * manager gets the chance to take its source back. The primitives take the channel as an argument,
 * while the All methods carry it in their names. All of them share the active list, the waiting
 * list and the three source queues.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/api/IAudioManager.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"

namespace Game::Audio {

// Plays every sound that is not placed in the world, on three channels, and owns their
// engine sources: one first-in first-out queue of idle sources per channel, which grows
// to the most sounds of that channel that ever played at once. Players made since the
// last tick wait in a list of their own, so nothing selects them before they start.
class AudioManager final : public IAudioManager, public Platform::Di::ITickable, public Platform::Di::IDisposable {
public:
    explicit AudioManager(Platform::Di::IObjectResolver& resolver);
    ~AudioManager() override;
    // Players keep the address of the manager they were made with and release themselves to it, so
    // a copy would hold players that report to another object.
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // AudioPlayer::Update adds one frame of unscaled time per call, so a player needs exactly one
    // update per frame: two would run a 2 second delay out in 1 second.
    void Tick() override;
    void Dispose() override;

    // AudioPlayer::Stop calls this after its stop callbacks but before it drops its source handle
    // and enters the Stop state, so the source can still be reached through the player here.
    void Release(AudioPlayer& player) override;
    // The four trailing floats are delay, fade-in, duration and fade-out; swapping two of them
    // still compiles.
    Platform::Async::Task<void> Play(ClipConfigPtr clipData, AudioType channel,
                                     Platform::Async::CancellationToken cancellationToken, float delay,
                                     float fadeInDuration, float duration, float fadeOutDuration) override;
    AudioPlayerPtr PlaySE(ClipPtr clip, float fadeInDuration) override;
    AudioPlayerPtr PlaySE(ClipConfigPtr config, float fadeInDuration) override;
    AudioPlayerPtr PlayBGM(ClipPtr clip, float fadeInDuration) override;
    AudioPlayerPtr PlayBGM(ClipConfigPtr config, float fadeInDuration) override;
    AudioPlayerPtr PlayAnnouncement(ClipPtr clip, float fadeInDuration) override;
    AudioPlayerPtr PlayAnnouncement(ClipConfigPtr config, float fadeInDuration) override;

    // The selection primitives: players of the channel that are not waiting, of the
    // clip and the id when given. A duration above 0 fades.
    void Restart(AudioType channel, const ClipPtr& clip = nullptr, const std::optional<std::string>& id = {});
    void Pause(AudioType channel, const ClipPtr& clip, const std::optional<std::string>& id, float duration);
    void UnPause(AudioType channel, const ClipPtr& clip, const std::optional<std::string>& id, float duration);
    void Stop(AudioType channel, const ClipPtr& clip, const std::optional<std::string>& id, float duration);
    void Mute(AudioType channel, bool mute);
    void SetVolume(AudioType channel, int volume);

    void StopAllSfx(const ClipPtr& clip, float fadeOutDuration) override;
    void StopAllSfx() override;
    void StopAllSfx(float fadeOutDuration);
    void StopAllSfxById(const std::string& id, float fadeOutDuration = 0.0f);
    void StopAllBGM(const ClipPtr& clip, float fadeOutDuration) override;
    void StopAllBGM() override;
    void StopAllBGM(float fadeOutDuration);
    void StopAllBGMById(const std::string& id, float fadeOutDuration = 0.0f);
    void StopAllAnnouncement(const ClipPtr& clip, float fadeOutDuration) override;
    void StopAllAnnouncement() override;
    // Music, then effects; never announcements.
    void StopAll(float fadeOutDuration = 0.0f);
    // The clip has no default, so a bare StopAll() can only mean the overload above.
    void StopAll(const ClipPtr& clip, float fadeOutDuration = 0.0f);
    void StopAllById(const std::string& id, float fadeOutDuration = 0.0f);
    void RestartAllBGM(const ClipPtr& clip = nullptr);
    void RestartAllSfx(const ClipPtr& clip = nullptr);
    void RestartAll(const ClipPtr& clip = nullptr);
    // The fade comes before the clip here, the reverse of the stop calls: PauseAllBGM(0.5f, clip)
    // but StopAllBGM(clip, 0.5f).
    void PauseAllBGM(float fadeOutDuration = 0.0f, const ClipPtr& clip = nullptr);
    void PauseAllSfx(float fadeOutDuration = 0.0f, const ClipPtr& clip = nullptr);
    void PauseAll(float fadeOutDuration = 0.0f, const ClipPtr& clip = nullptr);
    void UnPauseAllBGM(float fadeInDuration = 0.0f, const ClipPtr& clip = nullptr);
    void UnPauseAllSfx(float fadeInDuration = 0.0f, const ClipPtr& clip = nullptr);
    void UnPauseAll(float fadeInDuration = 0.0f, const ClipPtr& clip = nullptr);
    void SetMuteAllSfx(bool mute) override;
    void SetMuteAllBGM(bool mute) override;
    void SetAllBgmVolume(int volume);
    void SetAllSfxVolume(int volume);

    // Snapshots of the active list, in any state.
    std::vector<AudioPlayerPtr> GetPlayers() const;
    // AudioPlayer::SetID does not check for duplicates, so one id can match several players.
    std::vector<AudioPlayerPtr> GetPlayersByID(const std::string& id) const;
    std::vector<AudioPlayerPtr> GetPlayersByClip(const ClipPtr& clip) const;
    // Idle sources per channel (dead ones included until they are met).
    std::size_t IdleSourceCount(AudioType channel) const;

private:
    // Players must be owned by a shared pointer, because their Stop, Update and SetLink call
    // shared_from_this.
    AudioPlayerPtr Create(const ClipConfigPtr& config, AudioType channel, float fadeInDuration);
    // A reused source needs no cleaning by the caller: the AudioPlayer constructor resets its
    // settings, apart from the mixer group.
    Platform::Audio::AudioSource* TakeSource(AudioType channel);
    // The result is a pointer, so allow for null: AudioType has values, such as Global, that match
    // none of the three queues.
    std::deque<Platform::Engine::ObjectHandle<Platform::Audio::AudioSource>>* Queue(AudioType channel);
    const std::deque<Platform::Engine::ObjectHandle<Platform::Audio::AudioSource>>* Queue(AudioType channel) const;
    std::vector<AudioPlayerPtr> Select(AudioType channel, const ClipPtr& clip,
                                       const std::optional<std::string>& id) const;
    void ApplySettings(Game::Startup::GameSetting setting);
    static Platform::Async::Task<void> PlayTimed(AudioManager* manager, ClipConfigPtr clipData, AudioType channel,
                                                 Platform::Async::CancellationToken cancellation, float delay,
                                                 float fadeInDuration, float duration, float fadeOutDuration);

    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<AudioConfig> _config;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>> _settingSubscriber;
    // Declared after the subscriber, so it is destroyed first, as members are destroyed in reverse
    // order.
    Platform::Bus::Subscription _settingSubscription;
    Platform::Engine::EventConnection _sceneLoaded;
    Platform::Engine::EventConnection _sceneUnloaded;
    std::deque<Platform::Engine::ObjectHandle<Platform::Audio::AudioSource>> _musicSources;
    std::deque<Platform::Engine::ObjectHandle<Platform::Audio::AudioSource>> _effectSources;
    std::deque<Platform::Engine::ObjectHandle<Platform::Audio::AudioSource>> _announcementSources;
    std::vector<AudioPlayerPtr> _players;
    std::vector<AudioPlayerPtr> _waitingPlayers;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _root;
    bool _disposed = false;
};

}  // namespace Game::Audio
