/*
 * Answers the tower base queries from public fields, read anew on each call, so a test can move a
 * pose or trip a sensor between two calls.
 */
#pragma once

#include "game/tower/api/IPlayerTowerBase.h"

namespace Game::Tower::Testing {

// A tower base whose poses and sensors the test sets.
class FakePlayerTowerBase final : public Game::Tower::IPlayerTowerBase {
public:
    TowerBasePose outsideNpcPose;
    TowerBasePose outsidePose;
    TowerBasePose inTowerDefaultPose;
    // The two sensors are independent: a test can set both or neither.
    bool inInterior = false;
    bool inExterior = false;
    // Identity means no turn until the test sets one.
    Platform::Engine::Quaternion towerLookAtRotation = Platform::Engine::Quaternion::Identity();

    TowerBasePose GetOutsideTowerNPCPose() const override { return outsideNpcPose; }
    TowerBasePose GetOutsideTowerPose() const override { return outsidePose; }
    TowerBasePose GetInTowerDefaultPose() const override { return inTowerDefaultPose; }
    bool IsInInteriorSensor() const override { return inInterior; }
    bool IsInExteriorSensor() const override { return inExterior; }
    Platform::Engine::Quaternion GetTowerLookAtRotation() const override { return towerLookAtRotation; }
};

}  // namespace Game::Tower::Testing
