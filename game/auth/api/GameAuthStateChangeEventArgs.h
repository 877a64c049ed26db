#pragma once

#include "game/auth/api/GameAuthState.h"

namespace Runtime::Auth {

// Published by the collection on every change of the overall sign-in state.
struct GameAuthStateChangeEventArgs {
    GameAuthState State = GameAuthState::None;
};

}  // namespace Runtime::Auth
