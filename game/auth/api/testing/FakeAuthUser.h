#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/auth/api/IAuthUser.h"

namespace Game::Auth::Testing {

// A signed-in user as the test describes it: each value it was given, none of the others.
// Its fields may change while it is signed in; the services hand out this very object.
class FakeAuthUser final : public IAuthUser {
public:
    FakeAuthUser() = default;
    // A user known by its student id alone.
    explicit FakeAuthUser(std::string studentId) : StudentId(std::move(studentId)) {}

    FederatedProvider Provider() const override { return UserProvider; }
    bool TryGetUserId(std::optional<std::string>& value) const override { return Give(UserId, value); }
    bool TryGetStudentId(std::optional<std::string>& value) const override { return Give(StudentId, value); }
    bool TryGetUserPreferredName(std::optional<std::string>& value) const override {
        return Give(PreferredName, value);
    }
    bool TryGetUserEmail(std::optional<std::string>& value) const override { return Give(std::nullopt, value); }
    bool TryGetUserAttribute(std::string_view, std::optional<std::string>& value) const override {
        return Give(std::nullopt, value);
    }
    bool IsAdmin() const override { return false; }
    bool TryGetPlayerId(std::optional<std::string>& value) const override { return Give(PlayerId, value); }

    FederatedProvider UserProvider = FederatedProvider::None;
    std::optional<std::string> UserId;
    std::optional<std::string> StudentId;
    std::optional<std::string> PreferredName;
    std::optional<std::string> PlayerId;

private:
    static bool Give(const std::optional<std::string>& own, std::optional<std::string>& value) {
        value = own;
        return own.has_value();
    }
};

}  // namespace Game::Auth::Testing
