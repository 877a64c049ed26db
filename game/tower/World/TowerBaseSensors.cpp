/*
 * Decides whether a trigger contact or a spawn message concerns the local character and hands the
 * result to virtual enter and exit steps, which the two sensor kinds override. Contacts pass
 * through CharacterOf and then IsLocal; spawn messages skip both and test a position against the
 * collider's bounds instead. Nothing filters out repeats, so an entry reported by both paths runs
 * the enter step twice and the steps must tolerate that.
 */
#include "game/tower/World/TowerBaseSensors.h"

#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Bounds.h"
#include "Platform/Physics/Collider.h"
#include "game/character/api/CharacterReferences.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/character/api/ITowerBaseController.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/world/api/IPlayerInfo.h"

namespace Game::Tower {

using Game::World::EntitySpawnEventArgs;
using Platform::Engine::GameObject;

void TowerBaseSensor::OnConstruct() {
    _collider = GetComponent<Platform::Physics::Collider>();
    _controller = GetComponentInParent<Game::Character::ITowerBaseController>(true);
    // These lookups may come back null; the methods that use them test for it, so a sensor lacking
    // one does less instead of failing.
    _roamingPlayer = Resolver().TryResolve<Game::Character::IRoamingPlayer>();
    _spawns = Resolver().TryResolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>();
}

std::vector<Platform::Bus::Subscription> TowerBaseSensor::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (_spawns) {
        subscriptions.push_back(_spawns->Subscribe([this](const EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    }
    return subscriptions;
}

GameObject* TowerBaseSensor::CharacterOf(const Platform::Physics::Collider& other) const {
    GameObject& object = other.GetGameObject();
    auto* references = object.GetComponentInParent<Game::Character::CharacterReferences>(true);
    if (!references) return nullptr;
    const Platform::Physics::Collider* body = references->MainCollider.Get();
    // Objects are compared, not colliders: another collider on the body's own object also counts,
    // while one on a child object, such as a limb, does not. This keeps a character of many
    // colliders from entering and leaving once per part.
    if (!body || &body->GetGameObject() != &object) return nullptr;
    return &references->GetGameObject();
}

bool TowerBaseSensor::IsLocal(const GameObject& character) const {
    const auto* info = character.GetComponent<Game::World::IPlayerInfo>();
    // If a piece is missing the character is treated as someone else's, so no local step runs on
    // incomplete knowledge.
    if (!info || !_controller || !_roamingPlayer) return false;
    return _controller->IsTowerOwner(info->StudentId()) && _roamingPlayer->IsLocalPlayer(&character);
}

void TowerBaseSensor::OnTriggerEnter(Platform::Physics::Collider& other) {
    if (!Initialized()) return;
    if (GameObject* character = CharacterOf(other)) OnPlayerTriggerEnter(*character, IsLocal(*character));
}

void TowerBaseSensor::OnTriggerExit(Platform::Physics::Collider& other) {
    if (!Initialized()) return;
    if (GameObject* character = CharacterOf(other)) OnPlayerTriggerExit(*character, IsLocal(*character));
}

void TowerBaseSensor::OnEntitySpawn(const EntitySpawnEventArgs& args) {
    if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
    GameObject* character = args.SceneObject();
    if (!character) return;
    // A despawn is passed on as an exit wherever the character stood, because its removal need not
    // produce a trigger exit. Other event types go on to the position test.
    if (args.SpawnEventType() == Game::World::EntitySpawnEventType::DeSpawned) {
        OnPlayerTriggerExit(*character, true);
        return;
    }
    if (!_collider) return;
    // Only the character's transform position is tested, not the extent of its body, and the
    // borders count as inside. With bounds from (0, 0, 0) to (4, 3, 4), a spawn at (4, 1, 2)
    // enters and one at (4.1, 1, 2) does not.
    const std::optional<Platform::Physics::Bounds> bounds = Platform::Physics::WorldBounds(*_collider);
    if (!bounds) return;
    const Platform::Engine::Vector3 at = character->GetTransform().GetPosition();
    const Platform::Engine::Vector3 min = bounds->Min();
    const Platform::Engine::Vector3 max = bounds->Max();
    const bool inside =
        at.x >= min.x && at.x <= max.x && at.y >= min.y && at.y <= max.y && at.z >= min.z && at.z <= max.z;
    if (inside) OnPlayerTriggerEnter(*character, true);
}

void TowerBaseSensor::OnPlayerTriggerEnter(GameObject&, bool isLocal) {
    if (isLocal) _inside = true;
}

void TowerBaseSensor::OnPlayerTriggerExit(GameObject&, bool isLocal) {
    if (isLocal) _inside = false;
}

void TowerInteriorSensor::OnConstruct() {
    // The base lookups are needed here too: without them IsLocal would answer false for every
    // contact and no spawn subscription would be made.
    TowerBaseSensor::OnConstruct();
    _settings = Resolver().TryResolve<Game::Startup::IGameSettings>();
}

void TowerInteriorSensor::OnPlayerTriggerEnter(GameObject& player, bool isLocal) {
    // The base step runs before the settings test, so the flag is set even when there are no
    // settings to change.
    TowerBaseSensor::OnPlayerTriggerEnter(player, isLocal);
    if (!isLocal || !_settings) return;
    // The view change is started and not awaited, so this step may return before the mode has
    // switched.
    Platform::Async::Forget(_settings->SetGameViewModeAsync(Game::Startup::GameViewMode::Tower));
}

void TowerOpenDoorSensor::OnPlayerTriggerEnter(GameObject&, bool isLocal) {
    // Calling an empty std::function throws, hence the test before the call.
    if (isLocal && setDoorsOpen) setDoorsOpen(true);
}

void TowerOpenDoorSensor::OnPlayerTriggerExit(GameObject&, bool isLocal) {
    if (isLocal && setDoorsOpen) setDoorsOpen(false);
}

}  // namespace Game::Tower
