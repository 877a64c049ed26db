#pragma once

#include "game/character/api/ITowerBaseController.h"

namespace Game::Multiplayer {

// Who owns a tower base (IsTowerOwner(studentId)): the base's sensors ask it to tell the
// owner's character from the others. The character area holds the contract, since its
// sensors and the single-player controller read it too; the networked base implements
// this same one.
using ITowerBaseController = Game::Character::ITowerBaseController;

}  // namespace Game::Multiplayer
