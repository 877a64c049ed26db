#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/StoreItem.h"

namespace Game::Startup {

// Which attribute of the student a condition reads.
enum class StudentUserConditionType : int { SchoolId = 0, SchoolName = 1, CampusId = 2 };

// One condition on the signed-in student: the chosen attribute of the platform record must
// equal `ConditionValue`, ordinally (letter case counts; two absent values are equal).
// `ConditionMetValue` travels in the configuration for the readers that want it.
template <typename TConditionMetValue>
struct StudentCondition {
    bool UseCondition = false;
    StudentUserConditionType ConditionType = StudentUserConditionType::SchoolId;
    std::optional<std::string> ConditionValue;
    TConditionMetValue ConditionMetValue{};

    virtual ~StudentCondition() = default;

    // std::logic_error for a condition not in use (callers filter those out first),
    // std::invalid_argument for an attribute this build does not know.
    virtual bool MeetsCondition(const Game::PlatformData::LumenspireStudent* student) const;
};

// The attribute a condition type reads; std::invalid_argument for a type this build does not know.
const std::optional<std::string>& StudentConditionAttribute(StudentUserConditionType type,
                                                            const Game::PlatformData::LumenspireStudent& student);
[[noreturn]] void ThrowConditionNotInUse();

template <typename TConditionMetValue>
bool StudentCondition<TConditionMetValue>::MeetsCondition(const Game::PlatformData::LumenspireStudent* student) const {
    if (!UseCondition) ThrowConditionNotInUse();
    if (student == nullptr) return false;
    return StudentConditionAttribute(ConditionType, *student) == ConditionValue;
}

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

// The school rules applied to what the platform's store offers, in configuration order,
// each group working on what the earlier ones left: a group without conditions is skipped;
// a met sole-category group keeps only its category; a met group that is not sole removes
// nothing; an unmet group removes its category. Categories compare exactly. A condition's
// error ends the pass and reaches the caller, which keeps the list it showed before.
void RemoveSchoolHiddenCategories(std::span<const SchoolShopCategoryConditionGroup> groups,
                                  const Game::PlatformData::LumenspireStudent* student,
                                  std::vector<Game::PlatformData::StoreItem>& items);

// Whether any group with conditions is met by the student: the heads-up display then hides
// its school-dependent shop objects and shows the diamond tooltip of the school shops.
bool AnySchoolShopCategoryGroupMet(std::span<const SchoolShopCategoryConditionGroup> groups,
                                   const Game::PlatformData::LumenspireStudent* student);

}  // namespace Game::Startup
