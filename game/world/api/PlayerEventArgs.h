#pragma once

#include <cstdint>

#include "game/world/api/IPlayerInfo.h"
#include "game/world/api/WorldEnums.h"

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

// The local character starts leaving its tower base, has left it, or is back inside.
class PlayerLeavingBaseEventArgs {
public:
    explicit PlayerLeavingBaseEventArgs(PlayerInBaseState state) : _state(state) {}

    PlayerInBaseState State() const { return _state; }

private:
    PlayerInBaseState _state;
};

// The server's list of players' metadata changed.
class PlayerMetadataListUpdateEventArgs {};

}  // namespace Game::World
