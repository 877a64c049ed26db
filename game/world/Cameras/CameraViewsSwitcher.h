#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/world/Cameras/CameraController.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::World {

class RigDrivenCamera;

// Chooses where the character's look direction comes from per play mode: at every
// game-load state change and every change of view mode, the camera controller's
// rig-driven view looks along the character in Roaming and along the camera otherwise.
class CameraViewsSwitcher final : public CompositeSubscriberComponent {
public:
    Platform::Engine::ObjectHandle<CameraController> cameraController;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void Apply();

    std::shared_ptr<Game::Startup::IGameSettings> _settings;
};

}  // namespace Game::World
