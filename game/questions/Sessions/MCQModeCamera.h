#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IPlayerTowerBase.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Questions {

// The camera of question mode: while a question run is open it outranks the play modes'
// cameras and frames the local character (roaming view) or the run's block on the own
// tower (tower view); otherwise it is off at its default priority. Only a change of phase
// counts, so a second start during an open run (another trigger taking the popup over)
// changes nothing, and the next end restores the default. A block that is not visible
// leaves the camera aimed where it was. The character's follow target is dropped when the
// character despawns, so the camera never follows a character that is gone.
class MCQModeCamera final : public Game::World::CompositeSubscriberComponent {
public:
    static constexpr float CharacterCameraDistance = 3.0f;
    static constexpr float TowerBlockCameraDistance = 12.0f;

    // Set in the scene.
    Platform::Engine::ObjectHandle<Platform::Engine::VirtualCamera> virtualCamera;
    // Where the tower view aims: put on the block, turned as the tower base looks at it.
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> towerTarget;
    int defaultPriority = 0;
    int inMcqPriority = 100;

    McqPhase LastPhase() const { return _lastPhase; }
    Platform::Engine::Transform* CharacterFollowTarget() const { return _followTarget.Get(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnPhaseChanged(const McqPhaseChangeEventArgs& args);
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    void OnTowerBaseReady(const Game::Tower::TowerBaseReadyEventArgs& args);
    void AimAtBlock(Platform::Engine::VirtualCamera& camera, const McqStartEventArgs& start);
    Game::Tower::IPlayerTowerBase* TowerBase() const;

    std::shared_ptr<Platform::Bus::ISubscriber<McqPhaseChangeEventArgs>> _phases;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawns;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Tower::TowerBaseReadyEventArgs>> _towerBases;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;
    McqPhase _lastPhase = McqPhase::None;
    // The trigger of the run open now. A run taking the popup over ends the earlier one only
    // after its own start: that end is stale and keeps the camera on.
    std::string _openRun;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _followTarget;
    // Read only while its announced object lives.
    Game::Tower::IPlayerTowerBase* _towerBase = nullptr;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _towerBaseObject;
};

}  // namespace Game::Questions
