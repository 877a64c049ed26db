#pragma once

#include "game/world/api/Cameras/ICameraTransitionHandler.h"

namespace Game::World::Testing {

// A camera change the test switches on and off.
class FakeCameraTransitionHandler final : public Game::World::ICameraTransitionHandler {
public:
    bool IsTransitioning() const override { return transitioning; }

    bool transitioning = false;
};

}  // namespace Game::World::Testing
