#pragma once

#include <cstdint>

#include "game/tower/api/Fwd.h"

namespace Game::World {

// The blocks of a tower that match the current search.
class TowerSearchEventArgs {
public:
    TowerSearchEventArgs(Game::Tower::IKorvoTower* tower, std::int32_t hitCount) : _tower(tower), _hitCount(hitCount) {}

    Game::Tower::IKorvoTower* Tower() const { return _tower; }
    std::int32_t HitCount() const { return _hitCount; }

private:
    Game::Tower::IKorvoTower* _tower;
    std::int32_t _hitCount;
};

}  // namespace Game::World
