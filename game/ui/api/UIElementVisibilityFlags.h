#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::UI {

// How one toggle of a popup applies: DontAnimate jumps to the end at once, ForceChange
// applies even when the visibility stays the same.
enum class UIElementVisibilityFlags : int {
    None = 0,
    DontAnimate = 1,
    ForceChange = 2,
    ForceChangeDontAnimate = 3,
};

KORVO_ENUM_FLAGS(UIElementVisibilityFlags)

}  // namespace Game::UI
