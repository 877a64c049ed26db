#pragma once

#include "game/multiplayer/api/IMultiplayerPlayerSpawner.h"

namespace Game::Multiplayer::Testing {

// The one fake of IMultiplayerPlayerSpawner: counts what the test says.
class FakeMultiplayerPlayerSpawner final : public IMultiplayerPlayerSpawner {
public:
    int Count = 0;
    int PlayerCount() const override { return Count; }
};

}  // namespace Game::Multiplayer::Testing
