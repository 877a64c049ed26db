#pragma once

#include "game/tower/api/IKorvoTower.h"
#include "game/tower/api/TowerEnums.h"
#include "game/tower/api/TowerStateChangeTrigger.h"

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

}  // namespace Game::Tower
