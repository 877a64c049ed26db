#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/auth/api/IAuthUser.h"

namespace Game::GameServices {

// The game-services player: it knows its player id and nothing of the learning platform
// (the student, names and attributes are the Cognito user's; asking raises
// std::logic_error).
class GameServicesAuthUser final : public Game::Auth::IAuthUser {
public:
    explicit GameServicesAuthUser(std::string playerId) : _playerId(std::move(playerId)) {}

    Game::Auth::FederatedProvider Provider() const override { return Game::Auth::FederatedProvider::None; }
    // The player id as user id too; false when it is blank.
    bool TryGetUserId(std::optional<std::string>& userId) const override;
    bool TryGetPlayerId(std::optional<std::string>& playerId) const override;
    bool TryGetStudentId(std::optional<std::string>& studentId) const override;
    bool TryGetUserPreferredName(std::optional<std::string>& userName) const override;
    bool TryGetUserEmail(std::optional<std::string>& userEmail) const override;
    bool TryGetUserAttribute(std::string_view attributeName, std::optional<std::string>& attributeValue) const override;
    bool IsAdmin() const override;

private:
    std::string _playerId;
};

}  // namespace Game::GameServices
