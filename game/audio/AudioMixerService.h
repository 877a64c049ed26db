#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/audio/AudioMixerProfile.h"
#include "game/audio/IAudioMixerService.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Audio {

// The mixers of the channels, driven in decibels, with the master level kept on the
// device under "MasterVolume". Channel levels are not kept: every start begins at each
// profile's default.
class AudioMixerService final : public Game::World::CompositeSubscriberComponent, public IAudioMixerService {
public:
    static constexpr const char* MasterVolumeParameter = "MasterVolume";

    // Set before the component is constructed (the scene's wiring).
    std::vector<AudioMixerProfile> Profiles;

    float GlobalVolume() const override { return _globalVolume; }
    void SetGlobalVolume(float volume) override;
    void SetLinearVolume(Game::Startup::AudioType audioType, float volume) override;
    float GetLinearVolume(Game::Startup::AudioType audioType) const override;
    void RestoreVolume(Game::Startup::AudioType audioType) override;

    static float LinearToDecibels(float value);
    static float DecibelsToLinear(float decibels);
    const AudioMixerProfile* Profile(Game::Startup::AudioType audioType) const;

protected:
    // Two profiles of one channel stop the construction (std::invalid_argument).
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    AudioMixerProfile* Find(Game::Startup::AudioType audioType);
    void Publish(Game::Startup::AudioType audioType, float volume);

    std::shared_ptr<Platform::Bus::IAsyncPublisher<AudioMixerChangedEventArgs>> _publisher;
    float _globalVolume = 1.0f;
    float _globalVolumeInDecibels = 0.0f;
    std::map<Game::Startup::AudioType, AudioMixerProfile*> _profiles;
};

}  // namespace Game::Audio
