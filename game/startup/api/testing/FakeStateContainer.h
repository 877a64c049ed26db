#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Game::Startup::Testing {

// The state of the run as the test sets it: the student, the friends, the game state and
// whether the run is multiplayer (not unless set); no user, never quitting. Built alone, it
// stores a state change without announcing it, and the run is at GameReady; built by a
// container, it announces each change on the real asynchronous broker, and the run starts
// at UpdateCheck as a real one does.
class FakeStateContainer final : public IStateContainer {
public:
    FakeStateContainer() = default;
    explicit FakeStateContainer(Platform::Di::IObjectResolver& resolver)
        : State(Game::Startup::GameState::UpdateCheck),
          _publisher(resolver.Resolve<Platform::Bus::IAsyncPublisher<GameLoadStateChangeEventArgs>>()) {}

    std::shared_ptr<Game::PlatformData::LumenspireStudent> Student;
    Game::Startup::GameState State = Game::Startup::GameState::GameReady;
    // The signed-in user's platform record; none until set.
    std::shared_ptr<Game::PlatformData::User> UserRecord;
    bool Multiplayer = false;

    std::shared_ptr<Game::PlatformData::LumenspireStudent> CurrentStudent() const override { return Student; }
    void SetCurrentStudent(std::shared_ptr<Game::PlatformData::LumenspireStudent> student) override {
        Student = std::move(student);
    }
    std::shared_ptr<Game::PlatformData::User> CurrentUser() const override { return UserRecord; }
    void SetCurrentUser(std::shared_ptr<Game::PlatformData::User> user) override { UserRecord = std::move(user); }
    const std::vector<Game::PlatformData::StudentUser>& Friends() const override { return _friends; }
    void SetFriends(std::vector<Game::PlatformData::StudentUser> friends) override { _friends = std::move(friends); }
    bool IsMultiplayer() const override { return Multiplayer; }
    bool IsQuitting() const override { return false; }
    bool WantsToQuit() const override { return false; }
    Game::Startup::GameState GameState() const override { return State; }
    Platform::Async::Task<void> SetGameStateAsync(std::shared_ptr<const GameLoadStateChangeEventArgs> args,
                                                  Platform::Async::CancellationToken cancellation) override {
        if (!args) return Platform::Async::CompletedTask();
        State = args->GameState();
        if (!_publisher) return Platform::Async::CompletedTask();
        return _publisher->PublishAsync(std::move(args), std::move(cancellation));
    }

private:
    std::shared_ptr<Platform::Bus::IAsyncPublisher<GameLoadStateChangeEventArgs>> _publisher;
    std::vector<Game::PlatformData::StudentUser> _friends;
};

}  // namespace Game::Startup::Testing
