/*
 * Evaluates the school shop rules from single condition to whole shop. A condition compares one
 * attribute of the student with its configured value, a group joins its conditions by And or Or,
 * and the two functions over groups filter store items or report whether one group is met. The
 * condition template in the header calls the first two functions here. Nothing is kept between
 * calls, and exceptions pass through to the caller.
 */
#include "game/startup/api/Config/StudentConditions.h"

#include <algorithm>
#include <stdexcept>

#include "base/utils/CompositeFormat.h"

namespace Game::Startup {

void ThrowConditionNotInUse() { throw std::logic_error("Should not call MeetsCondition if UseCondition is false"); }

// The result refers into the student record, so it must not outlive it.
const std::optional<std::string>& StudentConditionAttribute(StudentUserConditionType type,
                                                            const Game::PlatformData::LumenspireStudent& student) {
    switch (type) {
        case StudentUserConditionType::SchoolId:
            return student.SchoolId;
        case StudentUserConditionType::SchoolName:
            return student.SchoolName;
        case StudentUserConditionType::CampusId:
            return student.CampusId;
    }
    throw std::invalid_argument(
        Base::Utils::CompositeFormat::Format("Unknown shop condition type {0}", static_cast<int>(type)));
}

bool SchoolShopCategoryConditionGroup::MeetsCondition(const Game::PlatformData::LumenspireStudent* student) const {
    const auto met = [student](const SoleShopCategoryStudentCondition& condition) {
        return !condition.UseCondition || condition.MeetsCondition(student);
    };
    const auto metAndInUse = [student](const SoleShopCategoryStudentCondition& condition) {
        return condition.UseCondition && condition.MeetsCondition(student);
    };
    switch (ConditionsGroupType) {
        case ConditionsGroupType::And:
            // Ends at the first unmet condition, so an unknown ConditionType further down throws
            // only if those before it were met.
            return std::all_of(Conditions.begin(), Conditions.end(), met);
        case ConditionsGroupType::Or:
            return std::any_of(Conditions.begin(), Conditions.end(), metAndInUse);
    }
    throw std::out_of_range(Base::Utils::CompositeFormat::Format("Unknown {0}: {1}", "ConditionsGroupType",
                                                                 static_cast<int>(ConditionsGroupType)));
}

void RemoveSchoolHiddenCategories(std::span<const SchoolShopCategoryConditionGroup> groups,
                                  const Game::PlatformData::LumenspireStudent* student,
                                  std::vector<Game::PlatformData::StoreItem>& items) {
    // Evaluated into a copy first, so a condition that throws leaves the caller's list whole.
    std::vector<Game::PlatformData::StoreItem> kept = items;
    for (const SchoolShopCategoryConditionGroup& group : groups) {
        if (!group.HasConditions()) continue;
        // Without a student, a condition in use is unmet, so an And group with one removes its
        // category.
        const bool met = group.MeetsCondition(student);
        if (met && !group.IsSoleCategoryIfConditionsMet) continue;
        std::erase_if(kept, [&](const Game::PlatformData::StoreItem& item) {
            const bool inCategory = item.Category == group.Category;
            // For category A, a met sole group erases B and C, while an unmet group, sole or not,
            // erases A.
            return met ? !inCategory : inCategory;
        });
    }
    items = std::move(kept);
}

bool AnySchoolShopCategoryGroupMet(std::span<const SchoolShopCategoryConditionGroup> groups,
                                   const Game::PlatformData::LumenspireStudent* student) {
    return std::any_of(groups.begin(), groups.end(), [student](const SchoolShopCategoryConditionGroup& group) {
        // An And group with an empty list would count as met, hence the HasConditions test first.
        return group.HasConditions() && group.MeetsCondition(student);
    });
}

}  // namespace Game::Startup
