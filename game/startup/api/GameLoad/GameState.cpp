/*
 * Turns a game state into its enumerator's name, as static text that the caller must not free.
 */
#include "game/startup/api/GameLoad/GameState.h"

namespace Game::Startup {

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// state.
const char* ToString(GameState state) {
    switch (state) {
        case GameState::UpdateCheck:
            return "UpdateCheck";
        case GameState::Authentication:
            return "Authentication";
        case GameState::Error:
            return "Error";
        case GameState::PreparingLoad:
            return "PreparingLoad";
        case GameState::LoadingPlatformData:
            return "LoadingPlatformData";
        case GameState::JoiningGameWorld:
            return "JoiningGameWorld";
        case GameState::GameReady:
            return "GameReady";
    }
    // Reached only by a number outside the enumerators, such as a cast 7.
    return "Unknown";
}

}  // namespace Game::Startup
