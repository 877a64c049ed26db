#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"
#include "game/multiplayer/api/MultiplayerOperationResult.h"

namespace Game::Multiplayer {

// The game-services step of a session start: finds the id of the match to join.
class IGameServicesService {
public:
    virtual ~IGameServicesService() = default;
    // Through a matchmaker ticket when the configuration uses matchmaking, else the
    // configuration's session name at once.
    virtual Platform::Async::Task<MultiplayerOperationResult<MultiplayerTicket>> StartServiceAsync(
        MultiplayerBuildConfiguration configuration, Platform::Async::CancellationToken cancellation) = 0;
    virtual Platform::Async::Task<MultiplayerOperationResult<bool>> FinalizeServiceAsync(
        Platform::Async::CancellationToken cancellation) = 0;
};

}  // namespace Game::Multiplayer
