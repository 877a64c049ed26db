#pragma once

#include <utility>

#include "game/startup/api/GameLoadingContext.h"
#include "game/startup/api/GameLoad/BaseGameLoadProcessRequestHandlerInput.h"

namespace Runtime::Requests {

// Joining the world for the load's context; the scene set's one handler answers it.
class JoinGameWorldRequestInput final : public BaseGameLoadProcessRequestHandlerInput {
public:
    explicit JoinGameWorldRequestInput(Runtime::Events::GameLoadingContext gameLoadingContext)
        : _gameLoadingContext(std::move(gameLoadingContext)) {}

    const Runtime::Events::GameLoadingContext& GameLoadingContext() const { return _gameLoadingContext; }

private:
    Runtime::Events::GameLoadingContext _gameLoadingContext;
};

}  // namespace Runtime::Requests
