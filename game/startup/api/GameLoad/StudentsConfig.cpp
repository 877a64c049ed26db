/*
 * Decides whether a student may be loaded and whether an environment name means production.
 */
#include "game/startup/api/GameLoad/StudentsConfig.h"

#include <algorithm>
#include <cctype>

#include "base/utils/StringUtils.h"

namespace Game::Startup {

bool StudentsConfig::IsStudentBlocked(const std::optional<std::string>& studentId) const {
    // The test for a missing id comes first, because the next one dereferences it.
    if (!studentId || Base::Utils::StringUtils::IsNullOrWhiteSpace(*studentId)) return true;
    if (!BlockedStudentIds) return false;
    return std::find(BlockedStudentIds->begin(), BlockedStudentIds->end(), *studentId) != BlockedStudentIds->end();
}

bool GeneralAppConstants::IsProductionEnvironment(const std::string& name) {
    const std::string production = ProductionEnvironmentName;
    // Equal lengths keep std::equal inside the shorter text. "Production" matches, "prod" does
    // not.
    return name.size() == production.size() &&
           std::equal(name.begin(), name.end(), production.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace Game::Startup
