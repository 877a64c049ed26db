/*
 * Answers identity questions from the one stored player id and raises for student, profile and
 * administrator questions.
 */
#include "game/gameservices/api/GameServicesAuthUser.h"

#include <stdexcept>

#include "base/utils/StringUtils.h"

namespace Game::GameServices {

namespace {

// Being noreturn, it lets the bool methods below end without a return value.
[[noreturn]] void NotSupported(const char* what) {
    throw std::logic_error(std::string("The game-services user has no ") + what);
}

}  // namespace

bool GameServicesAuthUser::TryGetUserId(std::optional<std::string>& userId) const { return TryGetPlayerId(userId); }

bool GameServicesAuthUser::TryGetPlayerId(std::optional<std::string>& playerId) const {
    // A blank id such as "  " also clears the output, so a value from an earlier call cannot
    // survive a false result.
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(_playerId)) {
        playerId = std::nullopt;
        return false;
    }
    playerId = _playerId;
    return true;
}

bool GameServicesAuthUser::TryGetStudentId(std::optional<std::string>&) const { NotSupported("student id"); }
bool GameServicesAuthUser::TryGetUserPreferredName(std::optional<std::string>&) const {
    NotSupported("preferred name");
}
bool GameServicesAuthUser::TryGetUserEmail(std::optional<std::string>&) const { NotSupported("e-mail"); }
bool GameServicesAuthUser::TryGetUserAttribute(std::string_view, std::optional<std::string>&) const {
    NotSupported("attributes");
}
// Raises instead of answering false, so callers must not use it as a plain check.
bool GameServicesAuthUser::IsAdmin() const { NotSupported("administrator flag"); }

}  // namespace Game::GameServices
