/*
 * Carries the news of one ready tower base to its subscribers; the values are fixed at
 * construction and can only be read afterwards.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Engine/Fwd.h"
#include "game/tower/api/Fwd.h"

namespace Game::World {

// A player's tower base is placed and ready; the tower builder waits for it.
class TowerBaseReadyEventArgs {
public:
    // Both pointers are stored as given, without a null check.
    TowerBaseReadyEventArgs(Platform::Engine::GameObject* towerBase, std::string studentId, bool isLocalPlayer,
                            Game::Tower::IPlayerTowerBase* playerTowerBase)
        : _towerBase(towerBase),
          _studentId(std::move(studentId)),
          _isLocalPlayer(isLocalPlayer),
          _playerTowerBase(playerTowerBase) {}

    Platform::Engine::GameObject* TowerBase() const { return _towerBase; }
    // The reference points into this message, so copy the id to keep it longer.
    const std::string& StudentId() const { return _studentId; }
    bool IsLocalPlayer() const { return _isLocalPlayer; }
    Game::Tower::IPlayerTowerBase* PlayerTowerBase() const { return _playerTowerBase; }

private:
    // Borrowed, like _playerTowerBase: the message deletes neither.
    Platform::Engine::GameObject* _towerBase;
    std::string _studentId;
    bool _isLocalPlayer;
    Game::Tower::IPlayerTowerBase* _playerTowerBase;
};

}  // namespace Game::World
