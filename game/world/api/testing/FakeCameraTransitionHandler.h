#pragma once

#include "game/world/api/Cameras/ICameraTransitionHandler.h"

namespace Game::World::Testing {

// A camera that blends while the test says so.
class FakeCameraTransitionHandler final : public Game::World::ICameraTransitionHandler {
public:
    bool transitioning = false;
    bool IsTransitioning() const override { return transitioning; }
};

}  // namespace Game::World::Testing
