#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "game/tower/api/IWorldCamera.h"

namespace Game::World {

// The scene's main camera, looked up on first use and kept while it exists; once it is
// destroyed (a scene unloaded), the next call looks again. Main thread only.
class WorldCamera final : public Game::Tower::IWorldCamera {
public:
    Platform::Engine::Camera* Camera() override;

private:
    Platform::Engine::ObjectHandle<Platform::Engine::Camera> _camera;
};

}  // namespace Game::World
