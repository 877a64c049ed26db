/*
 * Keeps four identity strings in memory on a component, each empty until its setter is called.
 * Setting one touches none of the others, and nothing is checked or announced on a change.
 */
#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "core/Events/IPlayerInfo.h"

namespace Modules::SinglePlayer {

// The identity of the local character in a single-player world: who it stands for.
class SinglePlayerInfo final : public Platform::Engine::Component, public Runtime::Events::IPlayerInfo {
public:
    // The getters return copies, so a string a caller holds does not change when a setter runs
    // later.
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

}  // namespace Modules::SinglePlayer
