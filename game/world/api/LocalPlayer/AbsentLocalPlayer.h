#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "game/tower/api/IPlayerTower.h"

namespace Game::World {

// The student's own tower as a program reads it before the tower subsystem registers
// one: a tower that was never built, with no stack. It is no message's tower, so
// readers that compare a status change with it never take the change for their own.
class AbsentPlayerTower final : public Game::Tower::IPlayerTower {
public:
    bool IsMyTower() const override { return false; }
    Game::Tower::TowerState TowerState() const override { return Game::Tower::TowerState::None; }
    std::optional<std::string> CurrentGradeShortName() const override { return std::nullopt; }

    // The registered own tower, else an absent one; never null.
    static std::shared_ptr<Game::Tower::IPlayerTower> ResolveFrom(Platform::Di::IObjectResolver& resolver);
};

}  // namespace Game::World
