#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/auth/Cognito/CognitoUser.h"
#include "game/auth/api/IAuthUser.h"

namespace Game::Auth {

// The signed-in user of the Cognito session: its provider, its user-pool user and the
// attributes the pool returned (none when it returned no list). A value may be absent
// while its name is present.
class CognitoAuthUser final : public IAuthUser {
public:
    using Attributes = std::map<std::string, std::optional<std::string>, std::less<>>;

    static constexpr const char* UserIdAttribute = "custom:userID";
    static constexpr const char* StudentIdAttribute = "custom:studentID";
    static constexpr const char* PreferredNameAttribute = "custom:preferredName";
    static constexpr const char* EmailAttribute = "email";
    static constexpr const char* RoleAttribute = "custom:role";

    CognitoAuthUser(FederatedProvider provider, std::shared_ptr<CognitoUser> user, std::optional<Attributes> attributes)
        : _provider(provider), _user(std::move(user)), _attributes(std::move(attributes)) {}

    FederatedProvider Provider() const override { return _provider; }
    const std::shared_ptr<CognitoUser>& User() const { return _user; }

    bool TryGetUserId(std::optional<std::string>& userId) const override;
    bool TryGetStudentId(std::optional<std::string>& studentId) const override;
    bool TryGetUserPreferredName(std::optional<std::string>& userName) const override;
    bool TryGetUserEmail(std::optional<std::string>& userEmail) const override;
    // False for a blank name or without attributes; else whether the name is present.
    bool TryGetUserAttribute(std::string_view attributeName, std::optional<std::string>& attributeValue) const override;
    // "custom:role" is present, not blank, and "admin" in any case.
    bool IsAdmin() const override;
    // The pool knows no game-services player.
    bool TryGetPlayerId(std::optional<std::string>& playerId) const override;

private:
    FederatedProvider _provider;
    std::shared_ptr<CognitoUser> _user;
    std::optional<Attributes> _attributes;
};

}  // namespace Game::Auth
