#pragma once

#include "game/tower/api/ITowerInputStateProvider.h"

namespace Game::Tower::Testing {

// Tower input permissions the test sets; everything allowed by default.
class FakeTowerInputStateProvider final : public ITowerInputStateProvider {
public:
    bool IsInputAllowed(bool allowOverUI) const override { return allowed && (allowOverUI || !overUI); }
    bool IsRotationAllowed() const override { return rotation; }
    bool IsMovementAllowed() const override { return movement; }
    bool IsZoomAllowed() const override { return zoom; }

    bool allowed = true;
    // A UI element is under the pointer.
    bool overUI = false;
    bool rotation = true;
    bool movement = true;
    bool zoom = true;
};

}  // namespace Game::Tower::Testing
