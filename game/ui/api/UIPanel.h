#pragma once

#include "game/ui/api/UIRefreshable.h"

namespace Game::UI {

// Marks a window-like panel painted from one model (the dialog box, the tooltip).
template <class T>
class UIPanel : public UIRefreshable<T> {};

}  // namespace Game::UI
