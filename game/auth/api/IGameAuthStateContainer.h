#pragma once

#include "game/auth/api/AuthEnums.h"

namespace Game::Auth {

// The overall sign-in state; the collection implements it with the same instance.
class IGameAuthStateContainer {
public:
    virtual ~IGameAuthStateContainer() = default;
    virtual Game::Auth::GameAuthState GameAuthState() const = 0;
};

}  // namespace Game::Auth
