#pragma once

#include <exception>
#include <utility>

#include "Platform/Engine/Fwd.h"
#include "game/startup/api/GameLoadingContext.h"

namespace Game::Startup {

// The base of every answer of the load steps. A failed answer is no error for whoever
// collects it: the asking step decides, stopping the load when AbortLoadIfFailed.
class BaseGameLoadProcessRequestHandlerOutput {
public:
    virtual ~BaseGameLoadProcessRequestHandlerOutput() = default;

    bool Success() const { return _success; }
    bool AbortLoadIfFailed() const { return _abortLoadIfFailed; }
    const std::exception_ptr& Exception() const { return _exception; }

protected:
    // Success.
    BaseGameLoadProcessRequestHandlerOutput() : _success(true) {}
    // Failure.
    BaseGameLoadProcessRequestHandlerOutput(bool abort, std::exception_ptr exception)
        : _success(false), _abortLoadIfFailed(abort), _exception(std::move(exception)) {}

    BaseGameLoadProcessRequestHandlerOutput(const BaseGameLoadProcessRequestHandlerOutput&) = default;
    BaseGameLoadProcessRequestHandlerOutput(BaseGameLoadProcessRequestHandlerOutput&&) = default;
    BaseGameLoadProcessRequestHandlerOutput& operator=(const BaseGameLoadProcessRequestHandlerOutput&) = default;
    BaseGameLoadProcessRequestHandlerOutput& operator=(BaseGameLoadProcessRequestHandlerOutput&&) = default;

private:
    bool _success;
    bool _abortLoadIfFailed = false;
    std::exception_ptr _exception;
};

// The base of every request of the load steps; only its subclasses are made.
class BaseGameLoadProcessRequestHandlerInput {
public:
    virtual ~BaseGameLoadProcessRequestHandlerInput() = default;

protected:
    BaseGameLoadProcessRequestHandlerInput() = default;
    BaseGameLoadProcessRequestHandlerInput(const BaseGameLoadProcessRequestHandlerInput&) = default;
    BaseGameLoadProcessRequestHandlerInput(BaseGameLoadProcessRequestHandlerInput&&) = default;
    BaseGameLoadProcessRequestHandlerInput& operator=(const BaseGameLoadProcessRequestHandlerInput&) = default;
    BaseGameLoadProcessRequestHandlerInput& operator=(BaseGameLoadProcessRequestHandlerInput&&) = default;
};

// Asked of every registered handler before the platform data loads: may the load go on?
class GameLoadPrepareRequestInput final : public BaseGameLoadProcessRequestHandlerInput {
public:
    GameLoadPrepareRequestInput() = default;
};

class GameLoadPrepareRequestOutput final : public BaseGameLoadProcessRequestHandlerOutput {
public:
    GameLoadPrepareRequestOutput() = default;
    GameLoadPrepareRequestOutput(bool abort, std::exception_ptr exception)
        : BaseGameLoadProcessRequestHandlerOutput(abort, std::move(exception)) {}
};

// Joining the world for the load's context; the scene set's one handler answers it.
class JoinGameWorldRequestInput final : public BaseGameLoadProcessRequestHandlerInput {
public:
    explicit JoinGameWorldRequestInput(Game::Startup::GameLoadingContext gameLoadingContext)
        : _gameLoadingContext(std::move(gameLoadingContext)) {}

    const Game::Startup::GameLoadingContext& GameLoadingContext() const { return _gameLoadingContext; }

private:
    Game::Startup::GameLoadingContext _gameLoadingContext;
};

class JoinGameWorldRequestOutput final : public BaseGameLoadProcessRequestHandlerOutput {
public:
    JoinGameWorldRequestOutput() = default;
    JoinGameWorldRequestOutput(bool abort, std::exception_ptr exception)
        : BaseGameLoadProcessRequestHandlerOutput(abort, std::move(exception)) {}
};

// Preparing the spawned local character (attributes, avatar); asked of every
// registered handler. The character belongs to the world; the request only points at it.
class PrepareLocalPlayerRequestInput final : public BaseGameLoadProcessRequestHandlerInput {
public:
    explicit PrepareLocalPlayerRequestInput(Platform::Engine::GameObject* character) : _character(character) {}

    Platform::Engine::GameObject* Character() const { return _character; }

private:
    Platform::Engine::GameObject* _character;
};

class PrepareLocalPlayerRequestOutput final : public BaseGameLoadProcessRequestHandlerOutput {
public:
    PrepareLocalPlayerRequestOutput() = default;
    PrepareLocalPlayerRequestOutput(bool abort, std::exception_ptr exception)
        : BaseGameLoadProcessRequestHandlerOutput(abort, std::move(exception)) {}
};

}  // namespace Game::Startup
