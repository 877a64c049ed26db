/*
 * Follows the local player's object through pre-spawn messages and answers position questions by
 * combining that object with the flags its child sensors keep. OnConstruct finds the sensors once,
 * and the queries read them on demand, so nothing is cached between calls. Poses come from marker
 * transforms at the moment of the call.
 */
#include "game/tower/World/PlayerTowerBase.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/tower/World/TowerBaseSensors.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Tower {

using Game::World::EntityPreSpawnEventArgs;
using Game::World::EntitySpawnEventArgsExtensions;
using Game::World::EntitySpawnEventType;

void PlayerTowerBase::OnConstruct() {
    _interiorSensor = GetComponentInChildren<TowerInteriorSensor>(true);
    _openDoorSensor = GetComponentInChildren<TowerOpenDoorSensor>(true);
}

std::vector<Platform::Bus::Subscription> PlayerTowerBase::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    auto subscriber = Resolver().TryResolve<Platform::Bus::ISubscriber<EntityPreSpawnEventArgs>>();
    // Without a subscriber the list stays empty and _character is never set, so the sensor queries
    // answer false.
    if (!subscriber) return subscriptions;
    subscriptions.push_back(subscriber->Subscribe([this](const EntityPreSpawnEventArgs& args) {
        const auto& spawn = args.SpawnEventArgs();
        if (!spawn || !EntitySpawnEventArgsExtensions::IsPlayer(*spawn) || !spawn->IsLocalPlayer()) return;
        if (spawn->SpawnEventType() == EntitySpawnEventType::Spawned) _character = spawn->SceneObject();
        if (spawn->SpawnEventType() == EntitySpawnEventType::DeSpawned) _character = {};
    }));
    return subscriptions;
}

bool PlayerTowerBase::IsInInteriorSensor() const {
    // The sensor's flag alone is not enough: once a despawn has emptied _character the answer is
    // false, whatever the flag still says.
    return _character && _interiorSensor && _interiorSensor->IsLocalCharacterInsideSensor();
}

bool PlayerTowerBase::IsInExteriorSensor() const {
    return _character && _openDoorSensor && _openDoorSensor->IsLocalCharacterInsideSensor();
}

Platform::Engine::Quaternion PlayerTowerBase::GetTowerLookAtRotation() const {
    // The quarter turn is the left factor, so it is applied after the base's own rotation, about
    // the world's up axis: a base turned 30 degrees about that axis gives 120.
    return Platform::Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f) * GetTransform().GetRotation();
}

TowerBasePose PlayerTowerBase::PoseOf(const Platform::Engine::Transform* marker) {
    // A marker that was not set yields the origin with no rotation, which a caller cannot tell
    // from a real pose there.
    if (!marker) return {Platform::Engine::Vector3{}, Platform::Engine::Quaternion::Identity()};
    return {marker->GetPosition(), marker->GetRotation()};
}

}  // namespace Game::Tower
