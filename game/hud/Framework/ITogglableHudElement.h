#pragma once

#include <string>

namespace Game::Hud {

// A HUD element shown and hidden with the others of its group.
class ITogglableHudElement {
public:
    virtual ~ITogglableHudElement() = default;
    virtual const std::string& Group() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace Game::Hud
