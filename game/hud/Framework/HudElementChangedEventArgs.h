#pragma once

#include "game/hud/api/Fwd.h"

namespace Game::Hud {

// An element joined (IsRegisterEvent) or left the HUD's factory. The element is
// borrowed for the publication.
class HudElementChangedEventArgs {
public:
    HudElementChangedEventArgs(HudSectionElement* hudElement, bool isRegisterEvent)
        : _hudElement(hudElement), _isRegisterEvent(isRegisterEvent) {}
    HudSectionElement* HudElement() const { return _hudElement; }
    bool IsRegisterEvent() const { return _isRegisterEvent; }

private:
    HudSectionElement* _hudElement;
    bool _isRegisterEvent;
};

}  // namespace Game::Hud
