#pragma once

#include <string_view>

#include "base/utils/EnumFlags.h"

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

// The text a tower's state is shown with: "Uninitialized", "Creating Tower", "Repainting
// Tower", "Resizing Tower", "Tower is Ready"; empty for a value outside the enumeration.
constexpr std::string_view DisplayName(TowerState state) {
    switch (state) {
        case TowerState::None:
            return "Uninitialized";
        case TowerState::Creating:
            return "Creating Tower";
        case TowerState::Repainting:
            return "Repainting Tower";
        case TowerState::Resizing:
            return "Resizing Tower";
        case TowerState::Ready:
            return "Tower is Ready";
    }
    return {};
}

// Why a tower's build state changed: built anew, painted again for another grade
// range, or scaled.
enum class TowerStateChangeTrigger {
    Create = 0,
    Repaint = 1,
    Resize = 2,
};

// The flags of a tower block, combined by bit-or. A block is visible while neither Hidden
// nor Locked is set; each other flag but None shows one indicator of the block.
enum class BlockState {
    None = 0,
    Selected = 1,
    Hovered = 2,
    Recommended = 4,
    Hidden = 8,
    Completed = 16,
    Locked = 32,
    SearchHit = 64,
};

KORVO_ENUM_FLAGS(BlockState)

// The kind of block objects a tower is built from; the builder keeps one block pool per
// standard state and kind.
enum class BlockObjectKind {
    Normal = 0,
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
