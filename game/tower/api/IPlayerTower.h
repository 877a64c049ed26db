#pragma once

#include <optional>
#include <string>

#include "game/tower/api/IKorvoTower.h"

namespace Game::Tower {

// The local student's own tower, resolved from the container.
class IPlayerTower : public IKorvoTower {
public:
    ~IPlayerTower() override = default;

    // The short name of the student's current grade in the tower's stack (the recommended
    // standard's grade, else the first grade not completed); none without a stack or grades.
    virtual std::optional<std::string> CurrentGradeShortName() const = 0;
    // The transform the tower camera rig turns; null for a stand-in.
    virtual Platform::Engine::Transform* RotationTarget() const { return nullptr; }
};

}  // namespace Game::Tower
