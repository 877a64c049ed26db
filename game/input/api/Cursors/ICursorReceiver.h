/*
 * Lets a caller report pointer entry and exit without knowing the receiver's concrete type.
 */
#pragma once

namespace Game::Input {

class ICursorReceiver {
public:
    virtual ~ICursorReceiver() = default;
    virtual void SetMouseInside(bool isInside) = 0;
};

}  // namespace Game::Input
