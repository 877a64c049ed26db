#pragma once

#include "Platform/Json/Members.h"
#include "game/startup/api/Config/StudentConditions.h"

namespace Game::Startup {

// A condition of a school shop rule. Enumerations are stored as their numbers.
struct SoleShopCategoryStudentCondition : StudentCondition<bool> {};

// A condition a settings tab shows or hides its objects by.
struct BooleanValueStudentCondition : StudentCondition<bool> {};

#define KORVO_STUDENT_CONDITION_JSON(Type)                                                \
    KORVO_JSON_MEMBERS(Type, Platform::Json::Member("UseCondition", &Type::UseCondition), \
                       Platform::Json::Member("ConditionType", &Type::ConditionType),     \
                       Platform::Json::Member("ConditionValue", &Type::ConditionValue),   \
                       Platform::Json::Member("ConditionMetValue", &Type::ConditionMetValue))

KORVO_STUDENT_CONDITION_JSON(SoleShopCategoryStudentCondition)
KORVO_STUDENT_CONDITION_JSON(BooleanValueStudentCondition)

#undef KORVO_STUDENT_CONDITION_JSON

}  // namespace Game::Startup
