#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"

namespace Game::World {

// Waits for the local player's character and has every prepare-local-player handler set
// it up. Never fails with an error: every failure comes back as a failed output that
// asks to abort the load.
class ILocalPlayerCharacterPreparer {
public:
    virtual ~ILocalPlayerCharacterPreparer() = default;

    virtual Platform::Async::Task<Game::Startup::PrepareLocalPlayerRequestOutput> PrepareCharacterAsync(
        Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::World
