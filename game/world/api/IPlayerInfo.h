#pragma once

#include <string>

#include "game/world/api/IPlayerBaseInfo.h"

namespace Game::World {

// The identity component of every player character, networked or single-player.
class IPlayerInfo : public virtual IPlayerBaseInfo {
public:
    virtual std::string StudentId() const = 0;
    virtual void SetStudentId(std::string studentId) = 0;
};

}  // namespace Game::World
