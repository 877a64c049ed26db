/*
 * Holds the state that subsystems share: the student, the user, the friends, the quit flags and
 * the load state. The data setters replace their value silently; only SetGameStateAsync also
 * publishes. The mode is fixed at construction, and the quit flags are raised by application
 * events.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EventConnection.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Game::Startup {

class GameStateContainer final : public IStateContainer, public Platform::Di::IDisposable {
public:
    explicit GameStateContainer(Platform::Di::IObjectResolver& resolver);

    // Null until a student is set. A caller that keeps the pointer keeps that student, even after
    // another one replaces it here.
    std::shared_ptr<Game::PlatformData::LumenspireStudent> CurrentStudent() const override { return _currentStudent; }
    void SetCurrentStudent(std::shared_ptr<Game::PlatformData::LumenspireStudent> student) override {
        _currentStudent = std::move(student);
    }
    std::shared_ptr<Game::PlatformData::User> CurrentUser() const override { return _currentUser; }
    void SetCurrentUser(std::shared_ptr<Game::PlatformData::User> user) override { _currentUser = std::move(user); }
    // Returns a reference into the container, so a later SetFriends changes what the caller sees;
    // copy the list to keep it.
    const std::vector<Game::PlatformData::StudentUser>& Friends() const override { return _friends; }
    void SetFriends(std::vector<Game::PlatformData::StudentUser> friends) override { _friends = std::move(friends); }
    bool IsMultiplayer() const override { return _isMultiplayer; }
    bool IsQuitting() const override { return _isQuitting; }
    bool WantsToQuit() const override { return _wantsToQuit; }
    Game::Startup::GameState GameState() const override { return _gameState; }

    Platform::Async::Task<void> SetGameStateAsync(std::shared_ptr<const GameLoadStateChangeEventArgs> args,
                                                  Platform::Async::CancellationToken cancellation) override;

    void Dispose() override;

private:
    std::shared_ptr<Game::PlatformData::LumenspireStudent> _currentStudent;
    std::shared_ptr<Game::PlatformData::User> _currentUser;
    std::vector<Game::PlatformData::StudentUser> _friends;
    bool _isMultiplayer = false;
    bool _isQuitting = false;
    bool _wantsToQuit = false;
    // The type is written in full because the method GameState hides its name inside the class.
    // The first state is set without an announcement.
    Game::Startup::GameState _gameState = Game::Startup::GameState::UpdateCheck;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<GameLoadStateChangeEventArgs>> _publisher;
    // Both connections lead to handlers that capture this, so they must be cut before the
    // container goes away.
    Platform::Engine::EventConnection _quitting;
    Platform::Engine::EventConnection _wantsToQuitQuestion;
};

}  // namespace Game::Startup
