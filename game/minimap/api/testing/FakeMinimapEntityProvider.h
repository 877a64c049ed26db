#pragma once

#include <vector>

#include "Platform/Net/StartGameArgs.h"
#include "game/minimap/api/MinimapEntity.h"

namespace Game::Minimap::Testing {

// The one fake of IMinimapEntityProvider: answers the entities a test sets, counting the
// reads; while `notLive` is set a read throws as a state not yet in a session does.
class FakeMinimapEntityProvider final : public IMinimapEntityProvider {
public:
    std::vector<MinimapEntity> Entities;
    bool notLive = false;
    int Reads = 0;

    const std::vector<MinimapEntity>& GetPlayersInfo() override {
        ++Reads;
        if (notLive) throw Platform::Net::InvalidOperationException("Players read before the object spawned");
        return Entities;
    }
};

}  // namespace Game::Minimap::Testing
