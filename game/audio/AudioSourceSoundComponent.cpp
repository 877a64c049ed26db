/*
 * Keeps one audio source's volume in step with the player's settings, once at construction and
 * again on a matching settings change.
 */
#include "game/audio/AudioSourceSoundComponent.h"

#include "Platform/Engine/GameObject.h"

namespace Game::Audio {

using Game::Startup::AudioType;
using Game::Startup::GameSetting;

void AudioSourceSoundComponent::OnConstruct() {
    SubscriberComponentWithSettings::OnConstruct();
    _audioSource = GetComponent<Platform::Audio::AudioSource>();
    // Has to follow the source lookup, since without a source the update returns early.
    UpdateVolume();
}

Platform::Async::Task<void> AudioSourceSoundComponent::OnGameSettingChanged(
    std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
    const GameSetting changed = args->ChangedSetting();
    if ((changed == GameSetting::SfxVolume && audioType == AudioType::SoundEffect) ||
        (changed == GameSetting::MusicVolume && audioType == AudioType::BackgroundMusic)) {
        UpdateVolume();
    }
    return Platform::Async::CompletedTask();
}

void AudioSourceSoundComponent::UpdateVolume() {
    auto* source = _audioSource.Get();
    if (!source || !GameSettings()) return;
    // The setting is a percentage: 50 with a startingVolume of 0.8 gives 0.4.
    source->Settings().Volume = GameSettings()->GetVolume(audioType) / 100.0f * startingVolume;
}

}  // namespace Game::Audio
