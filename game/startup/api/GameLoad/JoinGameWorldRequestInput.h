#pragma once

#include <utility>

#include "game/startup/api/GameLoadingContext.h"
#include "game/startup/api/GameLoad/BaseGameLoadProcessRequestHandlerInput.h"

namespace Base::Requests {

// Joining the world for the load's context; the scene set's one handler answers it.
class JoinGameWorldRequestInput final : public BaseGameLoadProcessRequestHandlerInput {
public:
    explicit JoinGameWorldRequestInput(Game::World::GameLoadingContext gameLoadingContext)
        : _gameLoadingContext(std::move(gameLoadingContext)) {}

    const Game::World::GameLoadingContext& GameLoadingContext() const { return _gameLoadingContext; }

private:
    Game::World::GameLoadingContext _gameLoadingContext;
};

}  // namespace Base::Requests
