#pragma once

#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "game/tower/api/IPlayerTowerBase.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

class TowerInteriorSensor;
class TowerOpenDoorSensor;

// The building around the local student's tower: the poses at its markers, whether the
// local character is inside or at the open door (known from the player spawn messages
// and the two sensors among its children), and the rotation that looks at the tower.
class PlayerTowerBase : public Game::World::CompositeSubscriberComponent, public IPlayerTowerBase {
public:
    // Set by the template.
    Platform::Engine::Transform* insidePoint = nullptr;
    Platform::Engine::Transform* outsidePoint = nullptr;
    Platform::Engine::Transform* outsideNpcPoint = nullptr;

    TowerBasePose GetOutsideTowerNPCPose() const override { return PoseOf(outsideNpcPoint); }
    TowerBasePose GetOutsideTowerPose() const override { return PoseOf(outsidePoint); }
    TowerBasePose GetInTowerDefaultPose() const override { return PoseOf(insidePoint); }
    bool IsInInteriorSensor() const override;
    bool IsInExteriorSensor() const override;
    Platform::Engine::Quaternion GetTowerLookAtRotation() const override;

    Platform::Engine::GameObject* LocalCharacter() const { return _character.Get(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    static TowerBasePose PoseOf(const Platform::Engine::Transform* marker);

    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _character;
    TowerInteriorSensor* _interiorSensor = nullptr;
    TowerOpenDoorSensor* _openDoorSensor = nullptr;
};

}  // namespace Game::Tower
