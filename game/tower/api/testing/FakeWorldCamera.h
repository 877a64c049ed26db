#pragma once

#include "game/tower/api/IWorldCamera.h"

namespace Game::Tower::Testing {

// The main camera the test gives; none by default, as in a scene without one.
class FakeWorldCamera final : public IWorldCamera {
public:
    Platform::Engine::Camera* Camera() override { return camera; }
    Platform::Engine::Camera* camera = nullptr;
};

}  // namespace Game::Tower::Testing
