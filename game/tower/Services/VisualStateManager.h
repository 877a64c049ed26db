#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/startup/api/Fwd.h"
#include "game/startup/api/StartupEnums.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IVisualStateManager.h"

namespace Game::Tower {

// Answers from the own tower's state and the view mode each time it is asked; it keeps
// no state of its own. Without a registered own tower nothing is Ready.
class VisualStateManager final : public IVisualStateManager {
public:
    explicit VisualStateManager(Platform::Di::IObjectResolver& resolver);

    bool CanRotateTower() const override { return IsTowerReady(); }
    bool ShowGameSettings() const override { return IsTowerReady(); }
    bool ShowTestOverlays() const override;
    bool ShowRecommendationBlocks() const override;
    bool ShowGradePanels() const override;
    bool CanRefreshTower(bool requireTowerReady) const override { return !requireTowerReady || IsTowerReady(); }
    bool CanDisplayRoamingVisualsOnLocalTower() const override;

private:
    bool IsTowerReady() const;
    bool IsViewMode(Game::Startup::GameViewMode mode) const;

    std::shared_ptr<IPlayerTower> _tower;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
};

}  // namespace Game::Tower
