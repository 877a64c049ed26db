#pragma once

#include "contracts/Tower/IKorvoTower.h"

namespace Runtime::Tower {

// The local student's own tower, resolved from the container.
class IPlayerTower : public IKorvoTower {
public:
    ~IPlayerTower() override = default;
};

}  // namespace Runtime::Tower
