#pragma once

#include "game/tower/api/TowerRefreshSource.h"
#include "game/tower/api/TowerRefreshState.h"

namespace Game::Tower {

// Published on every change of the own tower's refresh state.
class TowerRefreshStateChangedEventArgs {
public:
    TowerRefreshStateChangedEventArgs(TowerRefreshState state, TowerRefreshSource refreshSource)
        : _state(state), _refreshSource(refreshSource) {}

    TowerRefreshState State() const { return _state; }
    TowerRefreshSource RefreshSource() const { return _refreshSource; }

private:
    TowerRefreshState _state;
    TowerRefreshSource _refreshSource;
};

}  // namespace Game::Tower
