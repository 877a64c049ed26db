#pragma once

#include <memory>
#include <utility>

#include "game/platformdata/api/Fwd.h"
#include "game/tower/api/Fwd.h"

namespace Game::Tower {

// One student's tower shown in the world.
class StandaloneTowerPlayer {
public:
    StandaloneTowerPlayer() = default;
    StandaloneTowerPlayer(Game::Tower::IKorvoTower* tower,
                          std::shared_ptr<Game::PlatformData::LumenspireStudent> lumenspireStudent)
        : _tower(tower), _lumenspireStudent(std::move(lumenspireStudent)) {}

    Game::Tower::IKorvoTower* Tower() const { return _tower; }
    void SetTower(Game::Tower::IKorvoTower* tower) { _tower = tower; }
    const std::shared_ptr<Game::PlatformData::LumenspireStudent>& LumenspireStudent() const {
        return _lumenspireStudent;
    }
    void SetLumenspireStudent(std::shared_ptr<Game::PlatformData::LumenspireStudent> student) {
        _lumenspireStudent = std::move(student);
    }

    // Whether the tower is the local student's own, asked of the tower each time; false
    // without a tower. The tower type is defined above the core, so this is instantiated
    // where the caller sees it (the default argument keeps the call plain: IsMine()).
    template <typename TTower = Game::Tower::IKorvoTower>
    bool IsMine() const {
        const TTower* tower = _tower;
        return tower != nullptr && tower->IsMyTower();
    }

private:
    Game::Tower::IKorvoTower* _tower = nullptr;
    std::shared_ptr<Game::PlatformData::LumenspireStudent> _lumenspireStudent;
};

}  // namespace Game::Tower
