/*
 * Watches each frame for a student with a usable id, then announces the tower base on this object,
 * spawned first and ready second. OnConstruct has to finish before Update does anything, which
 * _baseInitialized marks, and _published keeps the announcement from repeating. Destruction sends
 * the matching despawn through the same publisher.
 */
#include "game/multiplayer/SinglePlayer/TowerBaseSinglePlayerController.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/tower/api/IPlayerTowerBase.h"

namespace Game::Multiplayer {

void TowerBaseSinglePlayerController::OnConstruct() {
    _spawnPublisher = Resolver().Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
    _readyPublisher = Resolver().Resolve<Platform::Bus::IPublisher<Game::Tower::TowerBaseReadyEventArgs>>();
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    if (_stateContainer->IsMultiplayer()) GetGameObject().SetActive(false);
    _baseInitialized = true;
}

// Can be asked before construction or without a signed-in student: both answer false, as does a
// student without an id.
bool TowerBaseSinglePlayerController::IsTowerOwner(std::string_view studentId) const {
    if (!_stateContainer) return false;
    const auto student = _stateContainer->CurrentStudent();
    return student && student->StudentId && *student->StudentId == studentId;
}

void TowerBaseSinglePlayerController::Update() {
    if (_published || !_baseInitialized) return;
    const auto student = _stateContainer->CurrentStudent();
    if (!student || !student->StudentId || Base::Utils::StringUtils::IsNullOrWhiteSpace(*student->StudentId)) return;
    auto* base = GetComponent<Game::Tower::IPlayerTowerBase>();
    // Without a base component nothing is marked as published, so the next frame tries again.
    if (!base) return;
    // Set before the two publishes, so a handler that reads Published() already sees true.
    _published = true;
    _spawnPublisher->Publish(
        Game::Tower::TowerBaseSpawnEventArgs(&GetGameObject(), true, Game::World::EntitySpawnEventType::Spawned));
    _readyPublisher->Publish(Game::Tower::TowerBaseReadyEventArgs(&GetGameObject(), *student->StudentId, true, base));
    Platform::Log::Debug::Log("Tower Base Ready published");
}

void TowerBaseSinglePlayerController::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    // Null when OnConstruct never ran; then there is no one to tell.
    if (!_spawnPublisher) return;
    _spawnPublisher->Publish(
        Game::Tower::TowerBaseSpawnEventArgs(&GetGameObject(), true, Game::World::EntitySpawnEventType::DeSpawned));
}

}  // namespace Game::Multiplayer
