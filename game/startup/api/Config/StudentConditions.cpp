#include "game/startup/api/Config/StudentConditions.h"

#include <stdexcept>

#include "base/utils/CompositeFormat.h"

namespace Game::Startup {

void ThrowConditionNotInUse() { throw std::logic_error("Should not call MeetsCondition if UseCondition is false"); }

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

}  // namespace Game::Startup
