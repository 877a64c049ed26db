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

}  // namespace Game::Tower
