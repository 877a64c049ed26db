#pragma once

namespace Game::Tower {

// Which visuals the local tower may show.
class IVisualStateManager {
public:
    virtual ~IVisualStateManager() = default;
    // The local player's tower is Ready and the view mode is Roaming.
    virtual bool CanDisplayRoamingVisualsOnLocalTower() const = 0;
};

}  // namespace Game::Tower
