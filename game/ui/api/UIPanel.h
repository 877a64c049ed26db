#pragma once

#include "game/ui/api/UIRefreshable.h"

namespace Runtime::UI {

// Marks a window-like panel painted from one model (the dialog box, the tooltip).
template <class T>
class UIPanel : public UIRefreshable<T> {};

}  // namespace Runtime::UI
