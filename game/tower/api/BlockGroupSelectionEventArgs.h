#pragma once

#include "game/tower/api/Fwd.h"

namespace Game::Tower {

// A tower's grade selection changed; the groups and the tower are borrowed for the
// publication.
struct BlockGroupSelectionEventArgs {
    TowerBlockGroup* PreviousSelection = nullptr;
    TowerBlockGroup* NewSelection = nullptr;
    bool HasSelection = false;
    bool TriggerCameraFocus = false;
    IKorvoTower* Tower = nullptr;
};

}  // namespace Game::Tower
