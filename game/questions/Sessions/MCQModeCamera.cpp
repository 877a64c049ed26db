/*
 * Switches a virtual camera on and off with the question phases and decides what it frames. Spawn
 * and tower base events only keep the local player's follow target and tower base at hand; the
 * phase handler reads them when a run starts. A character that spawns later is passed to the
 * camera directly, so the two events may come in either order.
 */
#include "game/questions/Sessions/MCQModeCamera.h"

#include "Platform/Log/Debug.h"
#include "game/character/api/CharacterReferences.h"
#include "game/tower/api/ITowerEntity.h"
#include "game/world/api/WorldEnums.h"

namespace Game::Questions {

using Platform::Engine::Transform;
using Platform::Engine::VirtualCamera;

void MCQModeCamera::OnConstruct() {
    _phases = Resolver().Resolve<Platform::Bus::ISubscriber<McqPhaseChangeEventArgs>>();
    _spawns = Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>();
    _towerBases = Resolver().Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerBaseReadyEventArgs>>();
    _settings = Resolver().Resolve<Game::Startup::IGameSettings>();
    _playerTower = Resolver().Resolve<Game::Tower::IPlayerTower>();
    // Off from the beginning, so the camera has no say before the first run starts.
    if (VirtualCamera* camera = virtualCamera.Get()) camera->SetEnabled(false);
}

std::vector<Platform::Bus::Subscription> MCQModeCamera::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_phases->Subscribe([this](const McqPhaseChangeEventArgs& args) { OnPhaseChanged(args); }));
    subscriptions.push_back(
        _spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    subscriptions.push_back(
        _towerBases->Subscribe([this](const Game::Tower::TowerBaseReadyEventArgs& args) { OnTowerBaseReady(args); }));
    return subscriptions;
}

void MCQModeCamera::OnTowerBaseReady(const Game::Tower::TowerBaseReadyEventArgs& args) {
    if (!args.IsLocalPlayer()) return;
    // The raw pointer and the handle of its object are stored together, since TowerBase() uses the
    // handle to tell whether the pointer may still be used.
    _towerBase = args.PlayerTowerBase();
    _towerBaseObject = args.TowerBase();
}

Game::Tower::IPlayerTowerBase* MCQModeCamera::TowerBase() const {
    // The base component lives on its announced object: none once that is gone.
    return _towerBaseObject ? _towerBase : nullptr;
}

void MCQModeCamera::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
    Platform::Engine::GameObject* character = args.SceneObject();
    VirtualCamera* camera = virtualCamera.Get();
    if (args.SpawnEventType() == Game::World::EntitySpawnEventType::DeSpawned) {
        // The character goes: neither this nor the camera may keep its transform.
        Transform* gone = _followTarget.Get();
        // Cleared only if the camera follows this very transform: in tower view it follows
        // towerTarget, and a despawn leaves that framing alone.
        if (camera && gone && camera->GetFollow() == gone) camera->SetFollow(nullptr);
        _followTarget.Reset();
        return;
    }
    const auto* references = character ? character->GetComponent<Game::Character::CharacterReferences>() : nullptr;
    if (!references) {
        Platform::Log::Debug::LogWarning("MCQModeCamera: the local character has no references to follow.", this);
        return;
    }
    _followTarget = references->FollowTarget.Get();
    if (camera) camera->SetFollow(_followTarget.Get());
}

void MCQModeCamera::OnPhaseChanged(const McqPhaseChangeEventArgs& args) {
    if (dynamic_cast<const McqStartEventArgs*>(&args)) {
        // Recorded ahead of the phase check, because a takeover start brings no change of phase.
        // With A open, B's start makes B the open run; A's late end then fails to match and is
        // ignored, and B's end switches the camera off.
        _openRun = args.SourceId;
    } else if (dynamic_cast<const McqEndEventArgs*>(&args)) {
        if (args.SourceId != _openRun) return;
        _openRun.clear();
    }
    // Repeated phases stop here, so a takeover does not aim the camera again.
    if (args.McqPhase == _lastPhase) return;
    _lastPhase = args.McqPhase;
    VirtualCamera* camera = virtualCamera.Get();
    if (!camera) return;
    const auto* start = dynamic_cast<const McqStartEventArgs*>(&args);
    // The phase alone is not enough, as AimAtBlock needs the standard's id that only a start
    // message carries.
    const bool active = args.McqPhase == McqPhase::InProgress && start != nullptr;
    camera->SetEnabled(active);
    if (!active) {
        // Follow target and distance stay as they were; the next run sets them again if it has
        // something to frame.
        camera->SetPriority(defaultPriority);
        return;
    }
    // Read once per run, so a change of view during the run does not move the camera.
    const Game::World::GameViewMode mode = _settings->GameViewMode();
    if (mode == Game::World::GameViewMode::Roaming) {
        camera->SetFollow(_followTarget.Get());
        camera->SetCameraDistance(CharacterCameraDistance);
    } else if (mode == Game::World::GameViewMode::Tower) {
        AimAtBlock(*camera, *start);
    }
    // Raised after aiming, so the camera takes precedence with its new framing in place. A view
    // mode other than these two keeps the earlier aim but still gets the priority.
    camera->SetPriority(inMcqPriority);
}

void MCQModeCamera::AimAtBlock(VirtualCamera& camera, const McqStartEventArgs& start) {
    Transform* target = towerTarget.Get();
    // Looks the block up by the run's standard; no tower or no visible block gives null.
    Game::Tower::ITowerBlock* block =
        _playerTower ? _playerTower->GetFirstVisibleBlock(start.PlatformStandardId) : nullptr;
    const Transform* blockTransform = block ? block->transform() : nullptr;
    // Checked before anything is changed, so a missing part leaves the aim and the distance
    // untouched together.
    if (!target || !blockTransform) return;
    // The position is copied once and the camera follows towerTarget, not the block, so it does
    // not track a block that moves afterwards.
    target->SetPosition(blockTransform->GetPosition());
    // Without a living tower base the target keeps its last rotation and the block is still
    // framed.
    if (Game::Tower::IPlayerTowerBase* base = TowerBase()) target->SetRotation(base->GetTowerLookAtRotation());
    camera.SetFollow(target);
    camera.SetCameraDistance(TowerBlockCameraDistance);
}

}  // namespace Game::Questions
