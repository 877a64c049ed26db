#pragma once

#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "game/world/Cameras/CameraController.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::World {

// Beside the camera controller: the local player's character becomes the controller's
// character when it spawns, and none when it despawns. Other players' characters and
// other entities change nothing.
class CameraPlayerSpawnHandler final : public CompositeSubscriberComponent {
protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    Platform::Engine::ObjectHandle<CameraController> _controller;
};

}  // namespace Game::World
