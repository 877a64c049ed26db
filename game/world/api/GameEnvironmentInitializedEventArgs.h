#pragma once

#include <utility>

#include "game/startup/api/GameLoad/GameInitializationResult.h"

namespace Runtime::Events {

// Published once the hosted game-services backend has started; a failed start-up
// publishes nothing.
class GameEnvironmentInitializedEventArgs {
public:
    explicit GameEnvironmentInitializedEventArgs(Runtime::Requests::GameInitializationResult result)
        : _result(std::move(result)) {}

    const Runtime::Requests::GameInitializationResult& GameInitializationResult() const { return _result; }

private:
    Runtime::Requests::GameInitializationResult _result;
};

}  // namespace Runtime::Events
