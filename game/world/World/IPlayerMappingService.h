#pragma once

#include <string>

#include "Platform/Engine/Fwd.h"

namespace Game::World {

// Which player character in this client's world belongs to a game-services player id.
class IPlayerMappingService {
public:
    virtual ~IPlayerMappingService() = default;

    // True, with the character, when one is mapped to the id and still exists; false and
    // null otherwise.
    virtual bool TryGetPlayerByPlayerId(const std::string& playerId, Platform::Engine::GameObject*& player) const = 0;
};

}  // namespace Game::World
