#pragma once

namespace Runtime::Tower {

enum class TowerRefreshState {
    None = 0,
    InProgress = 1,
    Done = 2,
};

}  // namespace Runtime::Tower
