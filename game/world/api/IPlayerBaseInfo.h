#pragma once

#include <string>

namespace Game::World {

// A player's identity in a multiplayer game.
class IPlayerBaseInfo {
public:
    virtual ~IPlayerBaseInfo() = default;

    virtual std::string PlayerId() const = 0;  // the game-services player id
    virtual void SetPlayerId(std::string playerId) = 0;
    virtual std::string Username() const = 0;  // the display name
    virtual void SetUsername(std::string username) = 0;
    virtual std::string UserId() const = 0;  // the sign-in user id
    virtual void SetUserId(std::string userId) = 0;
};

}  // namespace Game::World
