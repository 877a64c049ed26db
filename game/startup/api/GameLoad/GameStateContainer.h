#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EventConnection.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Runtime::GameLoad {

class GameStateContainer final : public IStateContainer, public Platform::Di::IDisposable {
public:
    explicit GameStateContainer(Platform::Di::IObjectResolver& resolver);

    std::shared_ptr<Runtime::Records::LumenspireStudent> CurrentStudent() const override { return _currentStudent; }
    void SetCurrentStudent(std::shared_ptr<Runtime::Records::LumenspireStudent> student) override {
        _currentStudent = std::move(student);
    }
    std::shared_ptr<Runtime::Records::User> CurrentUser() const override { return _currentUser; }
    void SetCurrentUser(std::shared_ptr<Runtime::Records::User> user) override { _currentUser = std::move(user); }
    const std::vector<Runtime::Records::StudentUser>& Friends() const override { return _friends; }
    void SetFriends(std::vector<Runtime::Records::StudentUser> friends) override { _friends = std::move(friends); }
    bool IsMultiplayer() const override { return _isMultiplayer; }
    bool IsQuitting() const override { return _isQuitting; }
    bool WantsToQuit() const override { return _wantsToQuit; }
    Runtime::GameLoad::GameState GameState() const override { return _gameState; }

    Platform::Async::Task<void> SetGameStateAsync(std::shared_ptr<const GameLoadStateChangeEventArgs> args,
                                                  Platform::Async::CancellationToken cancellation) override;

    void Dispose() override;

private:
    std::shared_ptr<Runtime::Records::LumenspireStudent> _currentStudent;
    std::shared_ptr<Runtime::Records::User> _currentUser;
    std::vector<Runtime::Records::StudentUser> _friends;
    bool _isMultiplayer = false;
    bool _isQuitting = false;
    bool _wantsToQuit = false;
    Runtime::GameLoad::GameState _gameState = Runtime::GameLoad::GameState::UpdateCheck;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<GameLoadStateChangeEventArgs>> _publisher;
    Platform::Engine::EventConnection _quitting;
    Platform::Engine::EventConnection _wantsToQuitQuestion;
};

}  // namespace Runtime::GameLoad
