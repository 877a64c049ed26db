#pragma once

#include <cstdint>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The student's platform-currency balance, part of the learning stack when the stack query
// asks for it.
class StudentBalance {
public:
    // As the platform sends it.
    float ExactAmount = 0;

    // ExactAmount without its fraction (toward zero): 12.9 is 12, -3.5 is -3. A value that
    // no 32-bit integer holds becomes the nearest one, and NaN 0, instead of the undefined
    // result of a plain conversion.
    std::int32_t Amount() const;
};

KORVO_RECORD_JSON(StudentBalance, Platform::Json::Member("amount", &StudentBalance::ExactAmount))

}  // namespace Game::PlatformData
