#pragma once

namespace Game::Tower {

// Why a tower's build state changed: built anew, painted again for another grade
// range, or scaled.
enum class TowerStateChangeTrigger {
    Create = 0,
    Repaint = 1,
    Resize = 2,
};

}  // namespace Game::Tower
