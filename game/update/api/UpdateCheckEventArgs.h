#pragma once

#include "game/startup/api/GameLoad/IAppUpdateService.h"

namespace Game::Update {

// The outcome of the update check, published asynchronously (and awaited) once it is
// known; the update popup listens to it.
class UpdateCheckEventArgs {
public:
    explicit UpdateCheckEventArgs(Game::Startup::UpdateCheckResult result) : UpdateCheckResult(result) {}

    const Game::Startup::UpdateCheckResult UpdateCheckResult;
};

}  // namespace Game::Update
