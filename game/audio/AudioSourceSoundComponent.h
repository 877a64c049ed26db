#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/startup/api/Settings/SubscriberComponentWithSettings.h"

namespace Game::Audio {

// Scales the object's own audio source by the volume setting of its kind: music by
// the music volume, every other kind by the effects volume.
class AudioSourceSoundComponent : public Game::Startup::SubscriberComponentWithSettings {
public:
    Game::Startup::AudioType audioType = Game::Startup::AudioType::SoundEffect;
    float startingVolume = 1.0f;

    Platform::Audio::AudioSource* AudioSource() const { return _audioSource.Get(); }

protected:
    void OnConstruct() override;
    Platform::Async::Task<void> OnGameSettingChanged(
        std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
        Platform::Async::CancellationToken cancellationToken) override;
    virtual void UpdateVolume();

private:
    Platform::Engine::ObjectHandle<Platform::Audio::AudioSource> _audioSource;
};

}  // namespace Game::Audio
