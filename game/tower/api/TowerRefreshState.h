/*
 * Gives the stages of a tower refresh fixed numeric values.
 */
#pragma once

namespace Game::Tower {

enum class TowerRefreshState {
    None = 0,
    InProgress = 1,
    Done = 2,
};

}  // namespace Game::Tower
