#pragma once

#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"

namespace Game::Multiplayer {

// A player character's spawn announcements (PlayerSpawnEventArgs). A character with its
// locomotion is placed through it, so that the controller's own state follows the move;
// any other is placed by its transform.
class NetworkedPlayerSpawnPublisher final : public NetworkObjectSpawnPublisher {
protected:
    void ApplySpawnTransform() override;
    std::shared_ptr<const Game::World::EntitySpawnEventArgs> BuildEventArgs(
        bool isMine, Game::World::EntitySpawnEventType eventType) override;
};

}  // namespace Game::Multiplayer
