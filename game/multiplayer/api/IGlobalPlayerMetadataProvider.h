#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/api/IPlayerInfo.h"

namespace Game::Multiplayer {

// Every player's metadata in the running session, kept by its server.
class IGlobalPlayerMetadataProvider {
public:
    virtual ~IGlobalPlayerMetadataProvider() = default;
    // The entry under the player id; none when absent, without a running session or
    // before the provider spawned.
    virtual std::shared_ptr<Game::World::IPlayerMetadata> GetPlayerInfo(const std::string& playerId) const = 0;
    // Every entry whose key is not empty or white space, in the dictionary's order; empty
    // without a running session or before the provider spawned.
    virtual std::vector<std::shared_ptr<Game::World::IPlayerMetadata>> GetAllPlayers() const = 0;
};

}  // namespace Game::Multiplayer
