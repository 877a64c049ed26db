/*
 * Ties the volume sliders to the mixer service in both directions. Construction resolves the
 * service, searches the children when no mixer controllers were set, and points each controller's
 * callbacks at the service. Bus messages carry levels the other way: a load state change repaints
 * every slider, a mixer message moves one. Both paths write through SetVolume, which does not
 * notify, so a level that arrives is not sent back to the service.
 */
#include "game/audio/VolumePanel.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "game/audio/AudioEnums.h"

namespace Game::Audio {

using Game::Startup::AudioType;

void VolumePanel::FindControllers() {
    std::vector<VolumeController*> found = GetComponentsInChildren<VolumeController>(true);
    if (found.empty()) {
        Platform::Log::Debug::LogError("Volume controller not found");
        return;
    }
    // Position decides, not AudioChannelType: the first controller found becomes the master slider
    // and the rest become channel sliders, so the order of the children matters.
    globalController = found.front();
    if (found.size() < 2) Platform::Log::Debug::LogWarning("Controllers for the mixers not found");
    for (std::size_t i = 1; i < found.size(); ++i) mixersController.emplace_back(found[i]);
    constexpr std::size_t AudioTypeCount = 4;
    // A gap only warns, and the channels that do have a controller still work. Two controllers for
    // BackgroundMusic and one for SoundEffect, for example, report Announcement as missing.
    if (mixersController.size() < AudioTypeCount) {
        for (AudioType type : {AudioType::BackgroundMusic, AudioType::SoundEffect, AudioType::Announcement}) {
            bool covered = false;
            for (const auto& controller : mixersController) {
                covered = covered || (controller.Get() && controller.Get()->AudioChannelType == type);
            }
            if (!covered) {
                Platform::Log::Debug::LogWarning(fmt::format("Missing Volume controller for {}", AudioTypeName(type)));
            }
        }
    }
}

void VolumePanel::OnConstruct() {
    _mixerService = Resolver().Resolve<IAudioMixerService>();
    // A search also replaces globalController with the first controller it finds, even when one
    // was set beforehand.
    if (mixersController.empty()) FindControllers();
    // Entries left from an earlier construction would make the duplicate check below fail on the
    // same controllers.
    _controllers.clear();
    for (const auto& handle : mixersController) {
        VolumeController* controller = handle.Get();
        if (!controller) continue;
        // A second emplace for a channel leaves the first entry in place and returns false. The
        // throw comes midway, so controllers earlier in the list are already bound and wired.
        if (!_controllers.emplace(controller->AudioChannelType, handle).second) {
            throw std::invalid_argument(std::string("VolumePanel: two volume controllers for ") +
                                        AudioTypeName(controller->AudioChannelType));
        }
        controller->Bind();
        // Assignment replaces an earlier callback. The lambda holds a bare pointer to the panel
        // and must not run after the panel is gone.
        controller->OnVolumeChanged = [this](AudioType type, float value) {
            _mixerService->SetLinearVolume(type, value);
        };
        controller->OnRestore = [this](AudioType type) { _mixerService->RestoreVolume(type); };
    }
    if (VolumeController* global = globalController.Get()) {
        global->Bind();
        // The type is ignored here, so this slider drives the master level whatever its channel.
        // The restore below does pass its type on, and reaches the master level only when that
        // type is Global, the field's default.
        global->OnVolumeChanged = [this](AudioType, float value) { _mixerService->SetGlobalVolume(value); };
        global->OnRestore = [this](AudioType type) { _mixerService->RestoreVolume(type); };
    }
}

std::vector<Platform::Bus::Subscription> VolumePanel::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    auto& states = *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        states,
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs>, Platform::Async::CancellationToken) {
            // The message's content is not read: any load state change repaints from the service's
            // current levels.
            Refresh();
            return Platform::Async::CompletedTask();
        }));
    auto& mixers = *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<AudioMixerChangedEventArgs>>();
    subscriptions.push_back(SubscribeAsync<AudioMixerChangedEventArgs>(
        mixers, [this](std::shared_ptr<const AudioMixerChangedEventArgs> message, Platform::Async::CancellationToken) {
            OnMixerChanged(*message);
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void VolumePanel::Refresh() {
    // Without a service, as before construction, there are no levels to paint.
    if (!_mixerService) return;
    if (VolumeController* global = globalController.Get()) global->SetVolume(_mixerService->GlobalVolume());
    for (const auto& [type, handle] : _controllers) {
        if (VolumeController* controller = handle.Get()) controller->SetVolume(_mixerService->GetLinearVolume(type));
    }
}

void VolumePanel::OnMixerChanged(const AudioMixerChangedEventArgs& message) {
    if (message.Mixer() == AudioType::Global) {
        if (VolumeController* global = globalController.Get()) global->SetVolume(message.Volume());
        return;
    }
    auto found = _controllers.find(message.Mixer());
    // A channel without a slider is normal, since a missing controller is only warned about.
    if (found == _controllers.end()) return;
    if (VolumeController* controller = found->second.Get()) controller->SetVolume(message.Volume());
}

}  // namespace Game::Audio
