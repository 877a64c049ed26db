#pragma once

#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::UI {

// The shared tooltip's share of the UI scene.
class TooltipContent {
public:
    // Under the canvas, hidden (inactive, transparent): a plate that fits its text up to
    // the tooltip's width, follows the pointer, and never catches the pointer itself (it
    // would take the hover from the element it explains).
    static UITooltip& BuildTooltip(Platform::Ui::RectTransform& canvas);
};

}  // namespace Game::UI
