#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/MultiplayerOperationResult.h"

namespace Game::Multiplayer {

// One session start attempt on its own runner.
class INetworkRunnerBootstrapper {
public:
    virtual ~INetworkRunnerBootstrapper() = default;
    // The running session's runner, or the failure of the attempt.
    virtual Platform::Async::Task<MultiplayerOperationResult<Platform::Net::NetworkRunner*>>
    BootstrapNetworkRunnerAsync(std::string matchId, Platform::Async::CancellationToken cancellation) = 0;
    // Destroys the attempt's object and with it its runner; never throws.
    virtual void DestroyBootstrapper() = 0;
};

// Waits until the local player's character and tower base of the session exist.
class ILocalClientJoinWorldProvider {
public:
    virtual ~ILocalClientJoinWorldProvider() = default;
    // Success carries true; 3060 after the time-out, 1009 when cancelled, 3061 otherwise.
    // Only the given session's objects count (an empty handle: any networked or local one).
    virtual Platform::Async::Task<MultiplayerOperationResult<bool>> FullfillAsync(
        Platform::Net::NetworkRunnerHandle runner, Platform::Async::CancellationToken cancellation) = 0;
};

}  // namespace Game::Multiplayer
