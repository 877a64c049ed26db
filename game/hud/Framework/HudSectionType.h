#pragma once

namespace Game::Hud {

// The fixed screen regions of the HUD.
enum class HudSectionType {
    TopRightActionButtons = 0,
    TopRightSection = 1,
    MiddleLeftSection = 2,
    BottomLeftSection = 3,
    ButtonMenu = 4,
};

}  // namespace Game::Hud
