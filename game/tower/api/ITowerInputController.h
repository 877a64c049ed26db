#pragma once

namespace Game::Tower {

// The simulated key input of the tower's rotation, applied by the tower input every frame.
// Each axis holds -1, 0 or 1 until it is set again.
class ITowerInputController {
public:
    virtual ~ITowerInputController() = default;
    virtual void SetHorizontalInput(int value) = 0;
    virtual void SetVerticalInput(int value) = 0;
};

}  // namespace Game::Tower
