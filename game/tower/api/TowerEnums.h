#pragma once

namespace Game::Tower {

// A tower's build state. Only the members are fixed here; the tower subsystem decides
// when a tower moves between them.
enum class TowerState {
    None = 0,
    Creating = 1,
    Repainting = 2,
    Resizing = 3,
    Ready = 4,
};

// Why a tower's build state changed: built anew, painted again for another grade
// range, or scaled.
enum class TowerStateChangeTrigger {
    Create = 0,
    Repaint = 1,
    Resize = 2,
};

enum class TowerRefreshState {
    None = 0,
    InProgress = 1,
    Done = 2,
};

// What started a refresh of the own tower.
enum class TowerRefreshSource {
    None = 0,
    ApplicationReFocus = 1,
    ManuallyRequested = 2,
    AutoPeriodic = 3,
};

}  // namespace Game::Tower
