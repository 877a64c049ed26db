#pragma once

#include <utility>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Tower {

// A world pose: position and rotation.
using TowerBasePose = std::pair<Platform::Engine::Vector3, Platform::Engine::Quaternion>;

// The building around the local student's tower: the poses at its markers, whether the
// local character is inside it or at its open door, and the rotation that looks at the
// tower.
class IPlayerTowerBase {
public:
    virtual ~IPlayerTowerBase() = default;
    virtual TowerBasePose GetOutsideTowerNPCPose() const = 0;
    virtual TowerBasePose GetOutsideTowerPose() const = 0;
    virtual TowerBasePose GetInTowerDefaultPose() const = 0;
    virtual bool IsInInteriorSensor() const = 0;
    virtual bool IsInExteriorSensor() const = 0;
    virtual Platform::Engine::Quaternion GetTowerLookAtRotation() const = 0;
};

}  // namespace Game::Tower
