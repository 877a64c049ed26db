#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/Records/LumenspireStackCourse.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// One grade of the stack ("Level 300", "Kindergarten"): its courses, in the platform's order.
class LumenspireStackGrade {
public:
    std::optional<std::string> Name;
    std::optional<std::vector<Runtime::Records::LumenspireStackCourse>> Courses;
};

KORVO_RECORD_JSON(LumenspireStackGrade,
    Platform::Json::Member("name", &LumenspireStackGrade::Name),
    Platform::Json::Member("courses", &LumenspireStackGrade::Courses))

}  // namespace Runtime::Records
