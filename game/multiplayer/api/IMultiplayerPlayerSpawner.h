#pragma once

#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/PlayerRef.h"
#include "game/multiplayer/api/MultiplayerOperationResult.h"

namespace Game::Multiplayer {

// Creates every player's tower base and character on the server of a session, and takes
// them back when the player leaves.
class IMultiplayerPlayerSpawner {
public:
    virtual ~IMultiplayerPlayerSpawner() = default;

    // The number of spawned characters; feeds the server information.
    virtual int PlayerCount() const = 0;
    // The spawned character objects; feed the minimap.
    virtual std::vector<Platform::Engine::GameObject*> GetPlayers() const = 0;
    // Called for every player that joins; does nothing unless the runner is the server.
    virtual void ProcessJoinedPlayer(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) = 0;
    // Called for every player that leaves; does nothing unless the runner is the server.
    virtual void ProcessLeftPlayer(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) = 0;
    // At every bootstrap: forgets the previous session's players; the runner is not kept.
    virtual void SetRunner(Platform::Net::NetworkRunner& runner) = 0;
    // Keeps the lifetime cancellation; always succeeds.
    virtual Platform::Async::Task<MultiplayerOperationResult<bool>> InitializeAsync(
        Platform::Async::CancellationToken lifetimeCancellation) = 0;
};

}  // namespace Game::Multiplayer
