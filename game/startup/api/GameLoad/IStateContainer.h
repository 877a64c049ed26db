#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/StudentUser.h"
#include "game/platformdata/api/User.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Startup {

// The state of the running game that every subsystem reads. The game state changes
// only through SetGameStateAsync, which stores it before announcing it.
class IStateContainer {
public:
    virtual ~IStateContainer() = default;

    virtual std::shared_ptr<Game::PlatformData::LumenspireStudent> CurrentStudent() const = 0;
    virtual void SetCurrentStudent(std::shared_ptr<Game::PlatformData::LumenspireStudent> student) = 0;
    virtual std::shared_ptr<Game::PlatformData::User> CurrentUser() const = 0;
    virtual void SetCurrentUser(std::shared_ptr<Game::PlatformData::User> user) = 0;
    virtual const std::vector<Game::PlatformData::StudentUser>& Friends() const = 0;
    virtual void SetFriends(std::vector<Game::PlatformData::StudentUser> friends) = 0;
    virtual bool IsMultiplayer() const = 0;
    virtual bool IsQuitting() const = 0;
    virtual bool WantsToQuit() const = 0;
    virtual Game::Startup::GameState GameState() const = 0;

    // A null argument is logged, changes nothing and completes at once. Otherwise the
    // task completes when every asynchronous subscriber of the announcement has.
    virtual Platform::Async::Task<void> SetGameStateAsync(std::shared_ptr<const GameLoadStateChangeEventArgs> args,
                                                          Platform::Async::CancellationToken cancellation) = 0;
};

}  // namespace Game::Startup
