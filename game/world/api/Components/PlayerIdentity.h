#pragma once

#include <string>
#include <utility>

#include "Platform/Engine/Component.h"
#include "game/world/api/IPlayerInfo.h"

namespace Game::World {

// A character's identity as plain values, set by whoever places the character: for the
// characters that have no session or network state to read it from.
class PlayerIdentity : public Platform::Engine::Component, public Game::World::IPlayerInfo {
public:
    std::string PlayerId() const override { return _playerId; }
    void SetPlayerId(std::string playerId) override { _playerId = std::move(playerId); }
    std::string Username() const override { return _username; }
    void SetUsername(std::string username) override { _username = std::move(username); }
    std::string UserId() const override { return _userId; }
    void SetUserId(std::string userId) override { _userId = std::move(userId); }
    std::string StudentId() const override { return _studentId; }
    void SetStudentId(std::string studentId) override { _studentId = std::move(studentId); }

private:
    std::string _playerId;
    std::string _username;
    std::string _userId;
    std::string _studentId;
};

}  // namespace Game::World
