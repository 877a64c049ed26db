#pragma once

namespace Game::World {

// Whether the camera rig is blending between two virtual cameras (a change of view).
class ICameraTransitionHandler {
public:
    virtual ~ICameraTransitionHandler() = default;
    virtual bool IsTransitioning() const = 0;
};

}  // namespace Game::World
