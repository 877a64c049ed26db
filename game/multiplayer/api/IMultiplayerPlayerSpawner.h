#pragma once

namespace Game::Multiplayer {

// The server's spawner of players' characters and tower bases.
class IMultiplayerPlayerSpawner {
public:
    virtual ~IMultiplayerPlayerSpawner() = default;
    // The players it counts in the session.
    virtual int PlayerCount() const = 0;
};

}  // namespace Game::Multiplayer
