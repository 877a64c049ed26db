/*
 * Turns linear levels into decibels for the channels' mixer profiles and publishes the changes
 * made through its setters. OnConstruct has to run first, since it resolves the publisher and
 * builds the map from channel to profile that the channel calls look up. The master level takes a
 * path of its own: it is saved in PlayerPrefs and pushed into every profile as the multiplier.
 */
#include "game/audio/AudioMixerService.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Log/Debug.h"
#include "game/audio/AudioEnums.h"

namespace Game::Audio {

using Game::Startup::AudioType;

// The lower limit keeps the logarithm finite: 0 becomes 0.0001 and gives -80, the profiles' floor,
// while 0.5 gives about -6 and 1 gives 0.
float AudioMixerService::LinearToDecibels(float value) { return 20.0f * std::log10(std::max(value, 0.0001f)); }

float AudioMixerService::DecibelsToLinear(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

void AudioMixerService::OnConstruct() {
    _publisher = Resolver().Resolve<Platform::Bus::IAsyncPublisher<AudioMixerChangedEventArgs>>();
    _profiles.clear();
    for (AudioMixerProfile& profile : Profiles) {
        // The map holds addresses of elements of Profiles, so that vector must not grow or be
        // reordered after this.
        if (!_profiles.emplace(profile.AudioType, &profile).second) {
            throw std::invalid_argument(std::string("AudioMixerService: two mixer profiles for ") +
                                        AudioTypeName(profile.AudioType));
        }
        profile.SetVolumeInDecibels(profile.DefaultDB);
    }
    // The stored value is in decibels, so the fallback of 0 means a linear level of 1, and a
    // stored -20 comes back as 0.1.
    const float stored = Platform::Engine::PlayerPrefs::GetFloat(MasterVolumeParameter, 0.0f);
    SetGlobalVolume(DecibelsToLinear(stored));
}

AudioMixerProfile* AudioMixerService::Find(AudioType audioType) {
    auto found = _profiles.find(audioType);
    if (found != _profiles.end()) return found->second;
    Platform::Log::Debug::LogWarning(
        fmt::format("AudioType {} not found in the mixers group", AudioTypeName(audioType)));
    return nullptr;
}

const AudioMixerProfile* AudioMixerService::Profile(AudioType audioType) const {
    auto found = _profiles.find(audioType);
    return found != _profiles.end() ? found->second : nullptr;
}

void AudioMixerService::Publish(AudioType audioType, float volume) {
    if (_publisher) _publisher->Publish(std::make_shared<const AudioMixerChangedEventArgs>(audioType, volume), {});
}

void AudioMixerService::SetGlobalVolume(float volume) {
    _globalVolume = volume;
    _globalVolumeInDecibels = LinearToDecibels(volume);
    Platform::Engine::PlayerPrefs::SetFloat(MasterVolumeParameter, _globalVolumeInDecibels);
    Publish(AudioType::Global, volume);
    for (AudioMixerProfile& profile : Profiles) profile.SetMultiplierInDecibels(_globalVolumeInDecibels);
}

void AudioMixerService::SetLinearVolume(AudioType audioType, float volume) {
    AudioMixerProfile* profile = Find(audioType);
    if (!profile) return;
    profile->SetVolumeInDecibels(LinearToDecibels(volume));
    Publish(audioType, volume);
}

float AudioMixerService::GetLinearVolume(AudioType audioType) const {
    const AudioMixerProfile* profile = Profile(audioType);
    if (!profile) {
        const_cast<AudioMixerService*>(this)->Find(audioType);  // logs the warning
        return 0.0f;
    }
    return DecibelsToLinear(profile->VolumeInDecibels());
}

void AudioMixerService::RestoreVolume(AudioType audioType) {
    // Global is handled before the lookup because its level lives in this service, not in a
    // profile.
    if (audioType == AudioType::Global) {
        SetGlobalVolume(1.0f);
        return;
    }
    AudioMixerProfile* profile = Find(audioType);
    if (!profile) return;
    profile->ResetVolume();
    Publish(audioType, DecibelsToLinear(profile->DefaultDB));
}

}  // namespace Game::Audio
