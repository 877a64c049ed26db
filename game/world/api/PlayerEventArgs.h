#pragma once

#include <cstdint>

#include "game/world/api/IPlayerInfo.h"

namespace Game::World {

// A player's replicated identity changed (or was first seen). PlayerRef is the
// networking framework's reference of the character's owner, as its raw player index
// (0 is no player) until that framework exists to give it a type.
class PlayerInfoUpdateEventArgs {
public:
    PlayerInfoUpdateEventArgs(IPlayerInfo* playerInfo, std::int32_t playerRef)
        : _playerInfo(playerInfo), _playerRef(playerRef) {}

    IPlayerInfo* PlayerInfo() const { return _playerInfo; }
    std::int32_t PlayerRef() const { return _playerRef; }

private:
    IPlayerInfo* _playerInfo;
    std::int32_t _playerRef;
};

}  // namespace Game::World
