#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platformdata/api/LumenspireStackCourse.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One grade of the stack ("Level 300", "Kindergarten"): its courses, in the platform's order.
class LumenspireStackGrade {
public:
    std::optional<std::string> Name;
    std::optional<std::vector<Game::PlatformData::LumenspireStackCourse>> Courses;
};

KORVO_RECORD_JSON(LumenspireStackGrade,
    Platform::Json::Member("name", &LumenspireStackGrade::Name),
    Platform::Json::Member("courses", &LumenspireStackGrade::Courses))

}  // namespace Game::PlatformData
