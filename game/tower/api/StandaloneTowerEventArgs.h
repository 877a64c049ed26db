#pragma once

#include <memory>
#include <utility>

#include "game/tower/api/StandaloneTowerPlayer.h"

namespace Game::World {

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

}  // namespace Game::World
