#pragma once

#include "game/auth/api/GameAuthState.h"

namespace Runtime::Auth {

// The overall sign-in state; the collection implements it with the same instance.
class IGameAuthStateContainer {
public:
    virtual ~IGameAuthStateContainer() = default;
    virtual Runtime::Auth::GameAuthState GameAuthState() const = 0;
};

}  // namespace Runtime::Auth
