/*
 * Holds one player's identity and avatar address as plain strings behind the metadata interface.
 * Values are stored as given, with no checks, and can be replaced one at a time through the
 * setters.
 */
#pragma once

#include <string>
#include <utility>

#include "game/world/api/IPlayerInfo.h"

namespace Game::World {

class PlayerMetadata final : public IPlayerMetadata {
public:
    // All four parameters are strings, so swapped arguments still compile; keep the order player
    // id, name, user id, avatar address.
    PlayerMetadata(std::string playerId, std::string username, std::string userId, std::string playerAvatarUrl)
        : _playerId(std::move(playerId)),
          _username(std::move(username)),
          _userId(std::move(userId)),
          _playerAvatarUrl(std::move(playerAvatarUrl)) {}

    // Getters return copies, so changing the result leaves the record untouched and a later set
    // does not alter a string already taken.
    std::string PlayerId() const override { return _playerId; }
    void SetPlayerId(std::string playerId) override { _playerId = std::move(playerId); }
    std::string Username() const override { return _username; }
    void SetUsername(std::string username) override { _username = std::move(username); }
    std::string UserId() const override { return _userId; }
    void SetUserId(std::string userId) override { _userId = std::move(userId); }
    std::string PlayerAvatarUrl() const override { return _playerAvatarUrl; }
    void SetPlayerAvatarUrl(std::string playerAvatarUrl) override { _playerAvatarUrl = std::move(playerAvatarUrl); }

    // "Id :p, Name :n, UserId :u ,AvatarUrl :a", for logs.
    std::string ToString() const;

private:
    std::string _playerId;
    std::string _username;
    std::string _userId;
    std::string _playerAvatarUrl;
};

}  // namespace Game::World
