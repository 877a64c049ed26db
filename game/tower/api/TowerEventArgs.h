#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/Engine/Fwd.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/IKorvoTower.h"
#include "game/tower/api/StandaloneTowerPlayer.h"
#include "game/tower/api/TowerEnums.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Tower {

// Published synchronously when a tower's build state changes. The tower is borrowed:
// it outlives the publication. State and IsMyTower ask the tower at the moment they are
// read, so a subscriber sees the tower as it is, not as it was when the message was made.
class TowerStatusChangedEventArgs {
public:
    TowerStatusChangedEventArgs(IKorvoTower* tower, TowerStateChangeTrigger changeTrigger, bool focusCamera)
        : _tower(tower), _changeTrigger(changeTrigger), _focusCamera(focusCamera) {}

    IKorvoTower* Tower() const { return _tower; }
    TowerStateChangeTrigger ChangeTrigger() const { return _changeTrigger; }
    bool FocusCamera() const { return _focusCamera; }

    // A message without a tower reads as a tower in no state that is nobody's own.
    Game::Tower::TowerState State() const { return _tower ? _tower->TowerState() : TowerState::None; }
    bool IsMyTower() const { return _tower != nullptr && _tower->IsMyTower(); }

private:
    IKorvoTower* _tower;
    TowerStateChangeTrigger _changeTrigger;
    bool _focusCamera;
};

// Published on every change of the own tower's refresh state.
class TowerRefreshStateChangedEventArgs {
public:
    TowerRefreshStateChangedEventArgs(TowerRefreshState state, TowerRefreshSource refreshSource)
        : _state(state), _refreshSource(refreshSource) {}

    TowerRefreshState State() const { return _state; }
    TowerRefreshSource RefreshSource() const { return _refreshSource; }

private:
    TowerRefreshState _state;
    TowerRefreshSource _refreshSource;
};

// A tower's level of detail changed; at the coarsest level (CurrentLOD equals MaxLOD) the
// tower counts as culled. The tower is borrowed for the publication.
class KorvoTowerCullStateChangeEventArgs {
public:
    KorvoTowerCullStateChangeEventArgs(IKorvoTower* tower, std::int32_t currentLOD, std::int32_t maxLOD)
        : _tower(tower), _currentLOD(currentLOD), _maxLOD(maxLOD) {}

    IKorvoTower* Tower() const { return _tower; }
    std::int32_t CurrentLOD() const { return _currentLOD; }
    std::int32_t MaxLOD() const { return _maxLOD; }
    bool IsCulled() const { return _currentLOD == _maxLOD; }

private:
    IKorvoTower* _tower;
    std::int32_t _currentLOD;
    std::int32_t _maxLOD;
};

// The own tower's recommended step was fetched or changed. The step is shared with the
// stack that holds it.
class TowerRecommendedStepChangeEventArgs {
public:
    explicit TowerRecommendedStepChangeEventArgs(std::shared_ptr<const LumenspireStackRuntimeRecommendationInfo> step)
        : _recommendedStep(std::move(step)) {}

    const std::shared_ptr<const LumenspireStackRuntimeRecommendationInfo>& RecommendedStep() const {
        return _recommendedStep;
    }

private:
    std::shared_ptr<const LumenspireStackRuntimeRecommendationInfo> _recommendedStep;
};

// A change of one selection, from PreviousSelection to NewSelection; none is no
// selection, so HasSelection is whether NewSelection has a value.
template <typename T>
class ObjectSelectionEventArgs {
public:
    ObjectSelectionEventArgs(std::optional<T> previousSelection, std::optional<T> newSelection)
        : _previousSelection(std::move(previousSelection)), _newSelection(std::move(newSelection)) {}

    const std::optional<T>& PreviousSelection() const { return _previousSelection; }
    const std::optional<T>& NewSelection() const { return _newSelection; }
    bool HasSelection() const { return _newSelection.has_value(); }

private:
    std::optional<T> _previousSelection;
    std::optional<T> _newSelection;
};

// A tower's block selection changed, over platform standard ids. Published by the tower
// on every selection call, also when nothing changed; the tower is borrowed for the
// publication. UserInput tells a selection the user made from one made by code.
class BlockSelectionEventArgs : public ObjectSelectionEventArgs<std::string> {
public:
    BlockSelectionEventArgs(std::optional<std::string> previousSelection, std::optional<std::string> newSelection,
                            IKorvoTower* tower, bool triggerCameraFocus, bool userInput)
        : ObjectSelectionEventArgs(std::move(previousSelection), std::move(newSelection)),
          _tower(tower),
          _triggerCameraFocus(triggerCameraFocus),
          _userInput(userInput) {}

    IKorvoTower* Tower() const { return _tower; }
    bool TriggerCameraFocus() const { return _triggerCameraFocus; }
    bool UserInput() const { return _userInput; }
    void SetUserInput(bool userInput) { _userInput = userInput; }

private:
    IKorvoTower* _tower;
    bool _triggerCameraFocus;
    bool _userInput;
};

// A tower's grade selection changed, over grade names. Published by the tower on every
// grade selection call, also when the name stayed; the tower is borrowed.
class BlockGroupSelectionEventArgs : public ObjectSelectionEventArgs<std::string> {
public:
    BlockGroupSelectionEventArgs(IKorvoTower* tower, std::optional<std::string> previousSelection,
                                 std::optional<std::string> newSelection, bool triggerCameraFocus)
        : ObjectSelectionEventArgs(std::move(previousSelection), std::move(newSelection)),
          _tower(tower),
          _triggerCameraFocus(triggerCameraFocus) {}

    IKorvoTower* Tower() const { return _tower; }
    bool TriggerCameraFocus() const { return _triggerCameraFocus; }

private:
    IKorvoTower* _tower;
    bool _triggerCameraFocus;
};

// A student's tower was placed in the world (IsAlive) or removed.
class StandaloneTowerEventArgs {
public:
    StandaloneTowerEventArgs(std::shared_ptr<StandaloneTowerPlayer> player, bool isAlive)
        : _player(std::move(player)), _isAlive(isAlive) {}

    const std::shared_ptr<StandaloneTowerPlayer>& Player() const { return _player; }
    bool IsAlive() const { return _isAlive; }

private:
    std::shared_ptr<StandaloneTowerPlayer> _player;
    bool _isAlive;
};

// A player's tower base is placed and ready; the tower builder waits for it.
class TowerBaseReadyEventArgs {
public:
    TowerBaseReadyEventArgs(Platform::Engine::GameObject* towerBase, std::string studentId, bool isLocalPlayer,
                            IPlayerTowerBase* playerTowerBase)
        : _towerBase(towerBase),
          _studentId(std::move(studentId)),
          _isLocalPlayer(isLocalPlayer),
          _playerTowerBase(playerTowerBase) {}

    Platform::Engine::GameObject* TowerBase() const { return _towerBase; }
    const std::string& StudentId() const { return _studentId; }
    bool IsLocalPlayer() const { return _isLocalPlayer; }
    IPlayerTowerBase* PlayerTowerBase() const { return _playerTowerBase; }

private:
    Platform::Engine::GameObject* _towerBase;
    std::string _studentId;
    bool _isLocalPlayer;
    IPlayerTowerBase* _playerTowerBase;
};

// A player's tower base.
class TowerBaseSpawnEventArgs : public World::EntitySpawnEventArgs {
public:
    using World::EntitySpawnEventArgs::EntitySpawnEventArgs;
};

// The blocks of a tower that match the current search.
class TowerSearchEventArgs {
public:
    TowerSearchEventArgs(Game::Tower::IKorvoTower* tower, std::int32_t hitCount) : _tower(tower), _hitCount(hitCount) {}

    Game::Tower::IKorvoTower* Tower() const { return _tower; }
    std::int32_t HitCount() const { return _hitCount; }

private:
    Game::Tower::IKorvoTower* _tower;
    std::int32_t _hitCount;
};

}  // namespace Game::Tower
