/*
 * Keeps the shared game state up to date and announces its changes on the bus. The constructor
 * hooks two application events that only set flags, and Dispose unhooks them.
 */
#include "game/startup/api/GameLoad/GameStateContainer.h"

#include <stdexcept>

#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/Startup/GameScenesConfig.h"

namespace Game::Startup {

GameStateContainer::GameStateContainer(Platform::Di::IObjectResolver& resolver)
    : _publisher(resolver.Resolve<Platform::Bus::IAsyncPublisher<GameLoadStateChangeEventArgs>>()) {
    const auto scenesConfig = resolver.Resolve<Game::Startup::GameScenesConfig>();
    _isMultiplayer = scenesConfig->GameSocialMode == Game::Startup::GameSocialMode::Multiplayer;
    _quitting = Platform::Engine::Application::OnQuitting([this] { _isQuitting = true; });
    // Answering true lets the quit go on; this handler only notes that it was asked.
    _wantsToQuitQuestion = Platform::Engine::Application::OnWantsToQuit([this] {
        _wantsToQuit = true;
        return true;
    });
}

Platform::Async::Task<void> GameStateContainer::SetGameStateAsync(
    std::shared_ptr<const GameLoadStateChangeEventArgs> args, Platform::Async::CancellationToken cancellation) {
    // The exception is logged, not thrown, so the caller's load sequence carries on.
    if (!args) {
        Platform::Log::Debug::LogException(
            std::make_exception_ptr(std::invalid_argument("Value cannot be null. (Parameter 'args')")));
        return Platform::Async::CompletedTask();
    }
    // The state is read before args is moved away, and a cancelled or failed publication does not
    // put the old one back.
    _gameState = args->GameState();
    return _publisher->PublishAsync(std::move(args), std::move(cancellation));
}

void GameStateContainer::Dispose() {
    _quitting.Disconnect();
    _wantsToQuitQuestion.Disconnect();
}

}  // namespace Game::Startup
