#pragma once

namespace Game::Tower {

// Whether the tower may be moved by input now, and which of its moves are switched on.
class ITowerInputStateProvider {
public:
    virtual ~ITowerInputStateProvider() = default;

    // In GameReady and the tower view, input not paused, the camera not blending between
    // views and the own tower Ready; without allowOverUI also no UI under the pointer.
    virtual bool IsInputAllowed(bool allowOverUI) const = 0;
    virtual bool IsRotationAllowed() const = 0;
    virtual bool IsMovementAllowed() const = 0;
    virtual bool IsZoomAllowed() const = 0;
};

}  // namespace Game::Tower
