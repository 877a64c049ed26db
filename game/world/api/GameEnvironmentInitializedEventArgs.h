#pragma once

#include <utility>

#include "game/startup/api/GameLoad/GameInitializationResult.h"

namespace Game::World {

// Published once the hosted game-services backend has started; a failed start-up
// publishes nothing.
class GameEnvironmentInitializedEventArgs {
public:
    explicit GameEnvironmentInitializedEventArgs(Game::Startup::GameInitializationResult result)
        : _result(std::move(result)) {}

    const Game::Startup::GameInitializationResult& GameInitializationResult() const { return _result; }

private:
    Game::Startup::GameInitializationResult _result;
};

}  // namespace Game::World
