#pragma once

#include "game/auth/api/AuthEnums.h"

namespace Game::Auth {

// Published by the collection on every change of the overall sign-in state.
struct GameAuthStateChangeEventArgs {
    GameAuthState State = GameAuthState::None;
};

}  // namespace Game::Auth
