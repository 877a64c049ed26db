/*
 * Decides whether a student id is blocked and whether an environment name means production.
 */
#include "core/GameLoad/StudentsConfig.h"

#include <algorithm>
#include <cctype>

namespace Runtime::GameLoad {

namespace {
bool IsBlank(const std::string& text) {
    // Empty text counts as blank. The unsigned char parameter keeps negative char values away from
    // isspace.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

bool StudentsConfig::IsStudentBlocked(const std::optional<std::string>& studentId) const {
    // An unknown student is treated as blocked, even without a list.
    if (!studentId || IsBlank(*studentId)) return true;
    if (!BlockedStudentIds) return false;
    // Exact match, case included.
    return std::find(BlockedStudentIds->begin(), BlockedStudentIds->end(), *studentId) != BlockedStudentIds->end();
}

bool GeneralAppConstants::IsProductionEnvironment(const std::string& name) {
    const std::string production = ProductionEnvironmentName;
    // Sizes are compared first because std::equal reads as many characters of production as name
    // has.
    return name.size() == production.size() &&
           std::equal(name.begin(), name.end(), production.begin(), [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

}  // namespace Runtime::GameLoad
