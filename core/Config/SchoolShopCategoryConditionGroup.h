#pragma once

#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "core/Config/SoleShopCategoryStudentCondition.h"

namespace Runtime::Config {

enum class ConditionsGroupType : int { And = 0, Or = 1 };

// A per-school rule that hides a shop category or makes it the sole one, and chooses
// the diamond tooltip. The shops and the heads-up display evaluate it.
struct SchoolShopCategoryConditionGroup {
    std::vector<SoleShopCategoryStudentCondition> Conditions;
    std::string Category;
    Runtime::Config::ConditionsGroupType ConditionsGroupType = Runtime::Config::ConditionsGroupType::And;
    bool IsSoleCategoryIfConditionsMet = false;
};

KORVO_JSON_MEMBERS(SchoolShopCategoryConditionGroup,
                   Platform::Json::Member("Conditions", &SchoolShopCategoryConditionGroup::Conditions),
                   Platform::Json::Member("Category", &SchoolShopCategoryConditionGroup::Category),
                   Platform::Json::Member("ConditionsGroupType", &SchoolShopCategoryConditionGroup::ConditionsGroupType),
                   Platform::Json::Member("IsSoleCategoryIfConditionsMet",
                                          &SchoolShopCategoryConditionGroup::IsSoleCategoryIfConditionsMet))

}  // namespace Runtime::Config
