#pragma once

#include <vector>

#include "Platform/Engine/Vector3.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

// The server's spatial index of the player characters on the world grid.
class INetworkPlayerGridService {
public:
    virtual ~INetworkPlayerGridService() = default;

    // The player characters whose ground distance (x and z) to the position is at most
    // the radius, each once. Main thread; the pointers are for the caller's frame.
    virtual std::vector<NetworkObjectComponent*> GetObjectsInRadius(Platform::Engine::Vector3 worldPosition,
                                                                    float radius) = 0;
};

}  // namespace Game::Multiplayer
