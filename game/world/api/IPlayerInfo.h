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

// The identity component of every player character, networked or single-player.
class IPlayerInfo : public virtual IPlayerBaseInfo {
public:
    virtual std::string StudentId() const = 0;
    virtual void SetStudentId(std::string studentId) = 0;
};

// A player's identity as the friends records and the player list use it.
class IPlayerMetadata : public virtual IPlayerBaseInfo {
public:
    virtual std::string PlayerAvatarUrl() const = 0;  // address of the avatar picture
    virtual void SetPlayerAvatarUrl(std::string playerAvatarUrl) = 0;
};

}  // namespace Game::World
