#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/hud/Framework/IHudElementGroupsService.h"

namespace Game::Hud {

// Groups by name, each the elements registered under it in registration order, and the
// handlers asked before any element of a group they handle is shown or hidden.
class HudElementGroupsService : public IHudElementGroupsService {
public:
    void RegisterElement(ITogglableHudElement& element) override;
    void UnregisterElement(ITogglableHudElement& element) override;
    void RegisterGroupCustomVisibilityHandler(IHudGroupCustomVisibilityHandler& handler) override;
    void UnregisterGroupCustomVisibilityHandler(IHudGroupCustomVisibilityHandler& handler) override;
    void SetGroupVisible(const std::string& group, bool visible) override;
    bool CanToggleElement(const ITogglableHudElement* element, bool visible) override;

    std::size_t GroupSize(const std::string& group) const;

private:
    std::map<std::string, std::vector<ITogglableHudElement*>> _groups;
    std::vector<IHudGroupCustomVisibilityHandler*> _handlers;
};

}  // namespace Game::Hud
