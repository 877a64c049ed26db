#pragma once

#include "game/world/api/PlayerInBaseState.h"

namespace Game::World {

// The local character starts leaving its tower base, has left it, or is back inside.
class PlayerLeavingBaseEventArgs {
public:
    explicit PlayerLeavingBaseEventArgs(PlayerInBaseState state) : _state(state) {}

    PlayerInBaseState State() const { return _state; }

private:
    PlayerInBaseState _state;
};

}  // namespace Game::World
