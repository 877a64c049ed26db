#pragma once

namespace Game::UI {

// Below zero: non-answers (the dialog went away without a choice); callers act only on
// the answers they look for.
enum class UIDialogResult : int { Abort = -3, Minimize = -2, Close = -1, Yes = 0, No = 1, Cancel = 2 };

}  // namespace Game::UI
