#pragma once

#include "game/world/api/Components/PlayerIdentity.h"

namespace Game::Multiplayer {

// The identity of the local character in a single-player world: who it stands for. A
// type of its own, so the single-player character is found apart from any other.
class SinglePlayerInfo final : public Game::World::PlayerIdentity {};

}  // namespace Game::Multiplayer
