#pragma once

#include "Platform/Ui/CanvasGroup.h"

namespace Game::UI {

// Showing and hiding a whole subtree through its alpha group.
class CanvasGroupExtensions {
public:
    // Alpha 1 or 0; rays and interaction follow.
    static void SetVisible(Platform::Ui::CanvasGroup& canvasGroup, bool visible);
};

}  // namespace Game::UI
