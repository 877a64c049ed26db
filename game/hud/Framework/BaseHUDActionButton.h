#pragma once

#include "Platform/Ui/IPointerClickHandler.h"
#include "game/hud/Framework/HudSectionElement.h"

namespace Game::Hud {

// A HUD button placed in a section; a feature's button says what its click does.
class BaseHUDActionButton : public HudSectionElement, public Platform::Ui::IPointerClickHandler {};

}  // namespace Game::Hud
