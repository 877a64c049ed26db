#pragma once

#include "contracts/Tower/TowerState.h"

namespace Runtime::Tower {

// A student's tower in the world, as far as the core reads it. The tower subsystem's
// towers implement it and grow it with what their own callers need.
class IKorvoTower {
public:
    virtual ~IKorvoTower() = default;

    // True for the tower of the local player's own student.
    virtual bool IsMyTower() const = 0;
    virtual Runtime::Tower::TowerState TowerState() const = 0;
};

}  // namespace Runtime::Tower
