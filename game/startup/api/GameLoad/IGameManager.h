#pragma once

#include "Platform/Async/Task.h"
#include "game/startup/api/GameLoadingContext.h"

namespace Game::Startup {

// What the error dialog and the administrator panel ask of the game load.
class IGameManager {
public:
    virtual ~IGameManager() = default;
    // Cancels the running per-student load and starts a new one for the context.
    virtual Platform::Async::Task<void> ReloadGameForStudentAsync(Game::Startup::GameLoadingContext context) = 0;
    // A total restart begins again at the update check; otherwise the last per-student
    // load is reloaded (nothing happens before any load has started).
    virtual Platform::Async::Task<void> RetryFailedGameLoadAsync(bool totalRestart) = 0;
};

}  // namespace Game::Startup
