#pragma once

namespace Game::Startup {

// Compared by number in places (everything up to PreparingLoad counts as not loaded),
// so the values are fixed. JoiningGameWorld is never entered.
enum class GameState {
    UpdateCheck = 0,
    Authentication = 1,
    Error = 2,
    PreparingLoad = 3,
    LoadingPlatformData = 4,
    JoiningGameWorld = 5,
    GameReady = 6,
};

const char* ToString(GameState state);

}  // namespace Game::Startup
