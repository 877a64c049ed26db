#pragma once

#include "game/character/api/BaseCharacterLocomotionHandler.h"

namespace Game::Multiplayer {

// The single-player character's input handler: the game's handler with nothing of its
// own to set up.
class SinglePlayerCharacterLocomotionHandler final : public Game::Character::BaseCharacterLocomotionHandler {
protected:
    void OnConstruct() override {}
};

}  // namespace Game::Multiplayer
