/*
 * Applies the school groups to a student, either to thin out a list of store items or to tell
 * whether one group is met. Both functions skip groups without conditions and leave the verdict to
 * the group's MeetsCondition.
 */
#include "game/startup/api/Config/SchoolShopCategoryConditions.h"

#include <algorithm>

namespace Game::Startup {

void RemoveSchoolHiddenCategories(std::span<const SchoolShopCategoryConditionGroup> groups,
                                  const Game::PlatformData::LumenspireStudent* student,
                                  std::vector<Game::PlatformData::StoreItem>& items) {
    // Evaluated into a copy first, so a condition that throws leaves the caller's list whole.
    std::vector<Game::PlatformData::StoreItem> kept = items;
    for (const SchoolShopCategoryConditionGroup& group : groups) {
        if (!group.HasConditions()) continue;
        const bool met = group.MeetsCondition(student);
        if (met && !group.IsSoleCategoryIfConditionsMet) continue;
        // With items in A, B and C, a met sole group for A leaves A; a met sole group for B after
        // it leaves nothing.
        std::erase_if(kept, [&](const Game::PlatformData::StoreItem& item) {
            const bool inCategory = item.Category == group.Category;
            return met ? !inCategory : inCategory;
        });
    }
    items = std::move(kept);
}

bool AnySchoolShopCategoryGroupMet(std::span<const SchoolShopCategoryConditionGroup> groups,
                                   const Game::PlatformData::LumenspireStudent* student) {
    // Stops at the first met group, so later ones are not evaluated.
    return std::any_of(groups.begin(), groups.end(), [student](const SchoolShopCategoryConditionGroup& group) {
        return group.HasConditions() && group.MeetsCondition(student);
    });
}

}  // namespace Game::Startup
