#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::UI {

// A popup's own options (flags, stored on each popup).
enum class UIElementOptionsFlags : int {
    None = 0,
    HideOnStart = 1,
    ShowInEditTime = 2,
    SetTopSiblingOnOpen = 4,
    PauseInputWhenVisible = 8,
};

KORVO_ENUM_FLAGS(UIElementOptionsFlags)

}  // namespace Game::UI
