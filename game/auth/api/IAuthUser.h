#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/auth/api/AuthEnums.h"

namespace Game::Auth {

// The user of one sign-in service. Each TryGet... returns false and leaves no value when
// the user has none.
class IAuthUser {
public:
    virtual ~IAuthUser() = default;

    virtual FederatedProvider Provider() const = 0;
    // The learning platform's user id.
    virtual bool TryGetUserId(std::optional<std::string>& userId) const = 0;
    // The learning platform's student id: the student the game loads.
    virtual bool TryGetStudentId(std::optional<std::string>& studentId) const = 0;
    virtual bool TryGetUserPreferredName(std::optional<std::string>& userName) const = 0;
    virtual bool TryGetUserEmail(std::optional<std::string>& userEmail) const = 0;
    virtual bool TryGetUserAttribute(std::string_view attributeName,
                                     std::optional<std::string>& attributeValue) const = 0;
    virtual bool IsAdmin() const = 0;
    // The game-services player id.
    virtual bool TryGetPlayerId(std::optional<std::string>& playerId) const = 0;
};

}  // namespace Game::Auth
