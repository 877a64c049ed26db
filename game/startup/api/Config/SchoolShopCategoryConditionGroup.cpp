/*
 * Decides whether a student meets a group of shop conditions, joining the single results by And or
 * Or without changing any state.
 */
#include "game/startup/api/Config/SchoolShopCategoryConditionGroup.h"

#include <algorithm>
#include <stdexcept>

#include "base/utils/CompositeFormat.h"

namespace Game::Startup {

bool SchoolShopCategoryConditionGroup::MeetsCondition(const Game::PlatformData::LumenspireStudent* student) const {
    // A condition not in use counts as met, so it cannot fail an And; testing UseCondition first
    // also keeps MeetsCondition from throwing its logic_error.
    const auto met = [student](const SoleShopCategoryStudentCondition& condition) {
        return !condition.UseCondition || condition.MeetsCondition(student);
    };
    const auto metAndInUse = [student](const SoleShopCategoryStudentCondition& condition) {
        return condition.UseCondition && condition.MeetsCondition(student);
    };
    switch (ConditionsGroupType) {
        case ConditionsGroupType::And:
            return std::all_of(Conditions.begin(), Conditions.end(), met);
        case ConditionsGroupType::Or:
            return std::any_of(Conditions.begin(), Conditions.end(), metAndInUse);
    }
    // Reached when the configuration holds another number, such as 2.
    throw std::out_of_range(Base::Utils::CompositeFormat::Format("Unknown {0}: {1}", "ConditionsGroupType",
                                                                    static_cast<int>(ConditionsGroupType)));
}

}  // namespace Game::Startup
