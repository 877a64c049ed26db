#pragma once

#include <string>

#include "game/hud/Framework/IHudGroupCustomVisibilityHandler.h"
#include "game/hud/Framework/ITogglableHudElement.h"

namespace Game::Hud {

// Named groups of HUD elements that features show and hide together.
class IHudElementGroupsService {
public:
    virtual ~IHudElementGroupsService() = default;
    virtual void RegisterElement(ITogglableHudElement& element) = 0;
    virtual void UnregisterElement(ITogglableHudElement& element) = 0;
    virtual void RegisterGroupCustomVisibilityHandler(IHudGroupCustomVisibilityHandler& handler) = 0;
    virtual void UnregisterGroupCustomVisibilityHandler(IHudGroupCustomVisibilityHandler& handler) = 0;
    virtual void SetGroupVisible(const std::string& group, bool visible) = 0;
    virtual bool CanToggleElement(const ITogglableHudElement* element, bool visible) = 0;
};

}  // namespace Game::Hud
