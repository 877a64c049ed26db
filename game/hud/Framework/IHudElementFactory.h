#pragma once

#include "game/hud/api/Fwd.h"

namespace Game::Hud {

// Brings the HUD's elements and sections together: every registered element goes into
// the registered section of its type.
class IHudElementFactory {
public:
    virtual ~IHudElementFactory() = default;
    virtual void RegisterElement(HudSectionElement& element) = 0;
    virtual void RegisterSection(HudSection& section) = 0;
    virtual void UnregisterElement(HudSectionElement& element) = 0;
    virtual void UnregisterSection(HudSection& section) = 0;
    // The element is being destroyed: no section may hold it any longer.
    virtual void ForgetElement(HudSectionElement& element) = 0;
};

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
