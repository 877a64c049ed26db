#pragma once

#include "game/tower/api/Fwd.h"

namespace Game::Tower {

// A tower's block selection changed. The blocks and the tower are borrowed for the
// publication. UserInput tells a selection the user made from one made by code.
struct BlockSelectionEventArgs {
    TowerBlock* PreviousSelection = nullptr;
    TowerBlock* NewSelection = nullptr;
    bool HasSelection = false;
    IKorvoTower* Tower = nullptr;
    bool TriggerCameraFocus = false;
    bool UserInput = false;
};

}  // namespace Game::Tower
