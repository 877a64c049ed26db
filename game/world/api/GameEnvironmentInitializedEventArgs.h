#pragma once

#include <utility>

#include "game/startup/api/GameLoad/GameInitializationResult.h"

namespace Game::World {

// Published once the hosted game-services backend has started; a failed start-up
// publishes nothing.
class GameEnvironmentInitializedEventArgs {
public:
    explicit GameEnvironmentInitializedEventArgs(Base::Requests::GameInitializationResult result)
        : _result(std::move(result)) {}

    const Base::Requests::GameInitializationResult& GameInitializationResult() const { return _result; }

private:
    Base::Requests::GameInitializationResult _result;
};

}  // namespace Game::World
