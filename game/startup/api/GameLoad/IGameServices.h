#pragma once

#include <string>

#include "Platform/Async/Task.h"
#include "game/startup/api/GameLoad/GameInitializationResult.h"

namespace Game::Startup {

// The start of the hosted game-services backend. Every caller, whenever it calls,
// gets the one shared result of the single start-up.
class IGameServices {
public:
    virtual ~IGameServices() = default;
    // Blank before the backend was started.
    virtual std::string InitializedEnvironmentName() const = 0;
    virtual Platform::Async::Task<Game::Startup::GameInitializationResult> InitializeAsync() = 0;
};

}  // namespace Game::Startup
