#pragma once

#include <memory>
#include <utility>

#include "game/world/api/ForeignTypes.h"

namespace Runtime::Events {

// One student's tower shown in the world.
class StandaloneTowerPlayer {
public:
    StandaloneTowerPlayer() = default;
    StandaloneTowerPlayer(Runtime::Tower::IKorvoTower* tower,
                          std::shared_ptr<Runtime::Records::LumenspireStudent> lumenspireStudent)
        : _tower(tower), _lumenspireStudent(std::move(lumenspireStudent)) {}

    Runtime::Tower::IKorvoTower* Tower() const { return _tower; }
    void SetTower(Runtime::Tower::IKorvoTower* tower) { _tower = tower; }
    const std::shared_ptr<Runtime::Records::LumenspireStudent>& LumenspireStudent() const { return _lumenspireStudent; }
    void SetLumenspireStudent(std::shared_ptr<Runtime::Records::LumenspireStudent> student) {
        _lumenspireStudent = std::move(student);
    }

    // Whether the tower is the local student's own, asked of the tower each time; false
    // without a tower. The tower type is defined above the core, so this is instantiated
    // where the caller sees it (the default argument keeps the call plain: IsMine()).
    template <typename TTower = Runtime::Tower::IKorvoTower>
    bool IsMine() const {
        const TTower* tower = _tower;
        return tower != nullptr && tower->IsMyTower();
    }

private:
    Runtime::Tower::IKorvoTower* _tower = nullptr;
    std::shared_ptr<Runtime::Records::LumenspireStudent> _lumenspireStudent;
};

}  // namespace Runtime::Events
