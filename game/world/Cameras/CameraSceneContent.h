#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"

namespace Game::World {

// The world camera's rig and controller, on the main camera's object: the rig's brain,
// the character camera controller with its rig-driven view and its input handler, and
// the handler that attaches the local character; beside them the object that brackets
// the camera's updates and picks the look direction per play mode.
class CameraSceneContent final {
public:
    static constexpr const char* CameraUpdaterObjectName = "CameraUpdater";

    // The objects that take injection from the root container.
    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::GameObject& cameraObject);
};

}  // namespace Game::World
