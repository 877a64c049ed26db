#pragma once

namespace Game::Tower {

// What started a refresh of the own tower.
enum class TowerRefreshSource {
    None = 0,
    ApplicationReFocus = 1,
    ManuallyRequested = 2,
    AutoPeriodic = 3,
};

}  // namespace Game::Tower
