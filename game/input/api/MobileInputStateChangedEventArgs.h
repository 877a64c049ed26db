#pragma once

#include "game/input/api/MobileInputState.h"

namespace Game::Input {

// Published by the input manager each time it works the mobile input state out, changed
// or not, so a listener that came late still hears the current state at the next turn.
class MobileInputStateChangedEventArgs {
public:
    explicit MobileInputStateChangedEventArgs(MobileInputState state) : _state(state) {}

    MobileInputState State() const { return _state; }

private:
    MobileInputState _state;
};

}  // namespace Game::Input
