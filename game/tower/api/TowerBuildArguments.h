#pragma once

#include <utility>

#include "base/utils/EnumFlags.h"
#include "game/tower/api/TowerEnums.h"

namespace Game::Tower {

// Which grades a repaint builds: the default range, the range the player chose in the
// settings, or an offset from the default range.
struct GradeRangeParameters {
    enum class RangeMode { Default = 0, Settings = 1, Offset = 2 };

    GradeRangeParameters() = default;
    explicit GradeRangeParameters(RangeMode mode) : Mode(mode) {}
    explicit GradeRangeParameters(std::pair<int, int> offset) : Offset(offset), Mode(RangeMode::Offset) {}

    std::pair<int, int> Offset{0, 0};
    RangeMode Mode = RangeMode::Default;
};

// What a repaint of a tower asks for.
struct TowerRepaintArguments {
    GradeRangeParameters Range;
    bool FocusCamera = false;
    Game::Tower::BlockObjectKind BlocksKind = BlockObjectKind::Normal;
    // 0 or less builds every block in one frame.
    int YieldEveryXBlocks = 0;
    bool UseAllGradeRange = false;
    bool AllowGradesCutoff = false;
};

// How a tower is generated; the builder reads FocusCamera only.
enum class TowerGenerationFlags {
    None = 0,
    DefaultOnly = 2,
    FocusCamera = 4,
};

KORVO_ENUM_FLAGS(TowerGenerationFlags)

}  // namespace Game::Tower
