#pragma once

namespace Game::Tower {

// What screens, input and blocks may show or allow, from the own tower's build state and
// the view mode. Ready means the own tower's state is Ready. A stand-in that knows of no
// tower answers as for a tower that is not Ready.
class IVisualStateManager {
public:
    virtual ~IVisualStateManager() = default;
    // The own tower is Ready.
    virtual bool CanRotateTower() const { return false; }
    // The own tower is Ready.
    virtual bool ShowGameSettings() const { return false; }
    // The own tower is Ready and the view mode is Tower.
    virtual bool ShowTestOverlays() const { return false; }
    // Ready, the view mode is Tower, and the stack's recommendation is to be learned.
    virtual bool ShowRecommendationBlocks() const { return false; }
    // The own tower is Ready and the view mode is Tower.
    virtual bool ShowGradePanels() const { return false; }
    // requireTowerReady is false, or the own tower is Ready.
    virtual bool CanRefreshTower(bool requireTowerReady) const { return !requireTowerReady; }
    // The own tower is Ready and the view mode is Roaming.
    virtual bool CanDisplayRoamingVisualsOnLocalTower() const = 0;
};

}  // namespace Game::Tower
