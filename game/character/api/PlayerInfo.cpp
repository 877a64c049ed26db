/*
 * Answers who the player is by asking the sign-in services again on each call; only the service
 * pointers are kept here. OnConstruct must run first to fetch them: until then both are null and
 * the getters give the empty string.
 */
#include "game/character/api/PlayerInfo.h"

#include <optional>

#include "game/auth/api/IAuthUser.h"

namespace Game::Character {

namespace {

// Both tests are needed: a lookup may report success yet leave the optional unset, and
// dereferencing that would be undefined behaviour.
std::string OrEmpty(bool found, const std::optional<std::string>& value) {
    return found && value ? *value : std::string();
}

}  // namespace

void PlayerInfo::OnConstruct() {
    _authServices = Resolver().Resolve<Game::Auth::IAuthenticationServiceCollection>();
    _mainAuthService = _authServices->GetMainAuthService();
}

std::shared_ptr<Game::Auth::IAuthUser> PlayerInfo::CurrentUser() const {
    return _mainAuthService ? _mainAuthService->CurrentUser() : nullptr;
}

std::string PlayerInfo::StudentId() const {
    const auto user = CurrentUser();
    if (!user) return {};
    std::optional<std::string> value;
    const bool found = user->TryGetStudentId(value);
    return OrEmpty(found, value);
}

std::string PlayerInfo::Username() const {
    const auto user = CurrentUser();
    if (!user) return {};
    std::optional<std::string> value;
    const bool found = user->TryGetUserPreferredName(value);
    return OrEmpty(found, value);
}

std::string PlayerInfo::UserId() const {
    const auto user = CurrentUser();
    if (!user) return {};
    std::optional<std::string> value;
    const bool found = user->TryGetUserId(value);
    return OrEmpty(found, value);
}

// Asks the whole collection, not CurrentUser, so a main service without a user does not by itself
// make this answer empty.
std::string PlayerInfo::PlayerId() const {
    if (!_authServices) return {};
    std::optional<std::string> value;
    const bool found = _authServices->TryGetPlayerId(value);
    return OrEmpty(found, value);
}

}  // namespace Game::Character
