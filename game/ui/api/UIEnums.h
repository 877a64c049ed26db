#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::UI {

enum class UIElementAnimationPhase { None = 0, Began = 1, Finished = 2 };

// A popup's own options (flags, stored on each popup).
enum class UIElementOptionsFlags : int {
    None = 0,
    HideOnStart = 1,
    ShowInEditTime = 2,
    SetTopSiblingOnOpen = 4,
    PauseInputWhenVisible = 8,
};

KORVO_ENUM_FLAGS(UIElementOptionsFlags)

// How one toggle of a popup applies: DontAnimate jumps to the end at once, ForceChange
// applies even when the visibility stays the same.
enum class UIElementVisibilityFlags : int {
    None = 0,
    DontAnimate = 1,
    ForceChange = 2,
    ForceChangeDontAnimate = 3,
};

KORVO_ENUM_FLAGS(UIElementVisibilityFlags)

// Below zero: non-answers (the dialog went away without a choice); callers act only on
// the answers they look for.
enum class UIDialogResult : int { Abort = -3, Minimize = -2, Close = -1, Yes = 0, No = 1, Cancel = 2 };

}  // namespace Game::UI
