#pragma once

#include "Platform/Engine/Vector3.h"
#include "Platform/Net/PlayerRef.h"

namespace Game::Multiplayer {

// A tower slot as handed to a player: its world position and its yaw in degrees.
struct TowerSpawnSlot {
    Platform::Engine::Vector3 Position;
    float RotationY = 0.0f;
};

// Gives each player of a session a tower slot, held until the player is released.
class ITowerSpawnPositionManager {
public:
    virtual ~ITowerSpawnPositionManager() = default;

    // The slot the player holds, or a new one for it.
    virtual TowerSpawnSlot RegisterPlayer(Platform::Net::PlayerRef player) = 0;
    // Frees the player's slot; nothing for a player without one.
    virtual void ReleasePlayer(Platform::Net::PlayerRef player) = 0;
};

}  // namespace Game::Multiplayer
