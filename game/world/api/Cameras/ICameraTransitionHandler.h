#pragma once

namespace Game::World {

// Whether the world camera is blending between two of its views.
class ICameraTransitionHandler {
public:
    virtual ~ICameraTransitionHandler() = default;

    virtual bool IsTransitioning() const = 0;
};

}  // namespace Game::World
