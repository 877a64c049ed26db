#pragma once

#include "game/startup/api/GameLoadingContext.h"

namespace Game::Startup {

// Asks the game load to reload automatically for a context (the multiplayer starter
// publishes it when the connection to the game server is lost).
struct RestartGameWithStudentRequestEventArgs {
    Game::Startup::GameLoadingContext GameLoadContext;
};

// Asks the user interface to show the complete-profile dialog.
struct CompleteProfileRequestedEventArgs {};

}  // namespace Game::Startup
