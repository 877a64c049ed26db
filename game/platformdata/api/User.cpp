#include "game/platformdata/api/User.h"

namespace Game::PlatformData {

std::optional<std::string> User::GetUsername(const std::optional<std::string>& school) const {
    if (!UserEnrollments || UserEnrollments->empty()) return std::nullopt;
    for (const UserEnrollment& enrollment : *UserEnrollments) {
        if (enrollment.School == school) return enrollment.Username;
    }
    return UserEnrollments->front().Username;
}

}  // namespace Game::PlatformData
