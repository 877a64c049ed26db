#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/audio/IAudioMixerService.h"
#include "game/audio/VolumeController.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Audio {

// The master slider and one slider per channel, wired to the mixer service. Every
// slider follows the mixer messages, the master slider too: a restore of the master
// level that does not come from its own drag moves it back.
class VolumePanel final : public Game::World::CompositeSubscriberComponent {
public:
    Platform::Engine::ObjectHandle<VolumeController> globalController;
    std::vector<Platform::Engine::ObjectHandle<VolumeController>> mixersController;

    // Paints every slider from the service's levels.
    void Refresh();

protected:
    // Two mixer controllers of one channel stop the construction (std::invalid_argument).
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void FindControllers();
    void OnMixerChanged(const AudioMixerChangedEventArgs& message);

    std::shared_ptr<IAudioMixerService> _mixerService;
    std::map<Game::Startup::AudioType, Platform::Engine::ObjectHandle<VolumeController>> _controllers;
};

}  // namespace Game::Audio
