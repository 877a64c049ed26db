#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Runtime::Config {

// Which attribute of the student a shop condition reads.
enum class StudentUserConditionType : int { SchoolId = 0, SchoolName = 1, CampusId = 2 };

// One condition of a school shop rule: the student's attribute must equal the value.
// Enumerations are stored as their numbers. The shops evaluate it.
struct SoleShopCategoryStudentCondition {
    bool UseCondition = false;
    StudentUserConditionType ConditionType = StudentUserConditionType::SchoolId;
    std::string ConditionValue;
    bool ConditionMetValue = false;
};

KORVO_JSON_MEMBERS(SoleShopCategoryStudentCondition,
                   Platform::Json::Member("UseCondition", &SoleShopCategoryStudentCondition::UseCondition),
                   Platform::Json::Member("ConditionType", &SoleShopCategoryStudentCondition::ConditionType),
                   Platform::Json::Member("ConditionValue", &SoleShopCategoryStudentCondition::ConditionValue),
                   Platform::Json::Member("ConditionMetValue", &SoleShopCategoryStudentCondition::ConditionMetValue))

}  // namespace Runtime::Config
