#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/Config/SoleShopCategoryStudentCondition.h"

namespace Game::Startup {

enum class ConditionsGroupType : int { And = 0, Or = 1 };

// A per-school rule that hides a shop category or makes it the sole one, and chooses
// the diamond tooltip. The shops and the heads-up display evaluate it.
struct SchoolShopCategoryConditionGroup {
    std::vector<SoleShopCategoryStudentCondition> Conditions;
    std::string Category;
    Game::Startup::ConditionsGroupType ConditionsGroupType = Game::Startup::ConditionsGroupType::And;
    bool IsSoleCategoryIfConditionsMet = false;

    // Conditions present, whether or not any of them is in use.
    bool HasConditions() const { return !Conditions.empty(); }
    // Only the conditions in use count: And with none in use is met, Or with none is not.
    // std::out_of_range for a group type this build does not know; a condition's own errors
    // pass through.
    bool MeetsCondition(const Game::PlatformData::LumenspireStudent* student) const;
};

KORVO_JSON_MEMBERS(SchoolShopCategoryConditionGroup,
                   Platform::Json::Member("Conditions", &SchoolShopCategoryConditionGroup::Conditions),
                   Platform::Json::Member("Category", &SchoolShopCategoryConditionGroup::Category),
                   Platform::Json::Member("ConditionsGroupType",
                                          &SchoolShopCategoryConditionGroup::ConditionsGroupType),
                   Platform::Json::Member("IsSoleCategoryIfConditionsMet",
                                          &SchoolShopCategoryConditionGroup::IsSoleCategoryIfConditionsMet))

}  // namespace Game::Startup
