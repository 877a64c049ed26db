#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Members.h"
#include "game/platformdata/api/LumenspireStudent.h"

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

}  // namespace Game::Startup
