#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Audio/AudioClip.h"
#include "game/audio/api/AudioClipConfig.h"
#include "game/audio/api/Fwd.h"
#include "game/startup/api/StartupEnums.h"

namespace Game::Audio {

using Game::Startup::AudioType;
using ClipPtr = std::shared_ptr<const Platform::Audio::AudioClip>;
using ClipConfigPtr = std::shared_ptr<const AudioClipConfig>;

using AudioPlayerPtr = std::shared_ptr<AudioPlayer>;

// Plays the game's sounds that are not placed in the world, on three channels. Each
// sound gets a new player; a null clip or config plays nothing and gives null.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // Takes the player's source back into its channel's idle queue.
    virtual void Release(AudioPlayer& player) = 0;
    // Waits `delay`, plays the config with `fadeInDuration`, and after `duration`
    // (when above 0) stops that sound with `fadeOutDuration`. Cancelled, it stops the
    // sound it started and ends cancelled.
    virtual Platform::Async::Task<void> Play(ClipConfigPtr clipData, AudioType channel,
                                             Platform::Async::CancellationToken cancellationToken, float delay,
                                             float fadeInDuration, float duration, float fadeOutDuration) = 0;
    virtual AudioPlayerPtr PlaySE(ClipPtr clip, float fadeInDuration) = 0;
    virtual AudioPlayerPtr PlaySE(ClipConfigPtr config, float fadeInDuration) = 0;
    virtual void StopAllSfx(const ClipPtr& clip, float fadeOutDuration) = 0;
    virtual void StopAllSfx() = 0;
    virtual AudioPlayerPtr PlayBGM(ClipPtr clip, float fadeInDuration) = 0;
    virtual AudioPlayerPtr PlayBGM(ClipConfigPtr config, float fadeInDuration) = 0;
    virtual void StopAllBGM(const ClipPtr& clip, float fadeOutDuration) = 0;
    virtual void StopAllBGM() = 0;
    virtual AudioPlayerPtr PlayAnnouncement(ClipPtr clip, float fadeInDuration) = 0;
    virtual AudioPlayerPtr PlayAnnouncement(ClipConfigPtr config, float fadeInDuration) = 0;
    virtual void StopAllAnnouncement(const ClipPtr& clip, float fadeOutDuration) = 0;
    virtual void StopAllAnnouncement() = 0;
    virtual void SetMuteAllSfx(bool mute) = 0;
    virtual void SetMuteAllBGM(bool mute) = 0;
};

}  // namespace Game::Audio
