#pragma once

namespace Game::World {

// Whether the world camera is on its way from one view to another, for input that must
// wait until the view settled.
class ICameraTransitionHandler {
public:
    virtual ~ICameraTransitionHandler() = default;

    // The camera rig is blending between two virtual cameras.
    virtual bool IsTransitioning() const = 0;
};

}  // namespace Game::World
