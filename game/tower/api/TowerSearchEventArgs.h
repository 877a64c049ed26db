#pragma once

#include <cstdint>

#include "game/world/api/ForeignTypes.h"

namespace Runtime::Events {

// The blocks of a tower that match the current search.
class TowerSearchEventArgs {
public:
    TowerSearchEventArgs(Runtime::Tower::IKorvoTower* tower, std::int32_t hitCount) : _tower(tower), _hitCount(hitCount) {}

    Runtime::Tower::IKorvoTower* Tower() const { return _tower; }
    std::int32_t HitCount() const { return _hitCount; }

private:
    Runtime::Tower::IKorvoTower* _tower;
    std::int32_t _hitCount;
};

}  // namespace Runtime::Events
