#pragma once

namespace Runtime::Tower {

// Which visuals the local tower may show.
class IVisualStateManager {
public:
    virtual ~IVisualStateManager() = default;
    // The local player's tower is Ready and the view mode is Roaming.
    virtual bool CanDisplayRoamingVisualsOnLocalTower() const = 0;
};

}  // namespace Runtime::Tower
