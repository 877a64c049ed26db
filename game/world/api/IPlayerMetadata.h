#pragma once

#include <string>

#include "game/world/api/IPlayerBaseInfo.h"

namespace Game::World {

// A player's identity as the friends records and the player list use it.
class IPlayerMetadata : public virtual IPlayerBaseInfo {
public:
    virtual std::string PlayerAvatarUrl() const = 0;  // address of the avatar picture
    virtual void SetPlayerAvatarUrl(std::string playerAvatarUrl) = 0;
};

}  // namespace Game::World
