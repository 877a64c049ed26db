#pragma once

#include <cstdint>

namespace Game::Startup {

// First (x) and last (y) grade index of a student's stack. Nothing checks that x <= y:
// the tower builder and the refresh set it.
struct GradeRange {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(GradeRange, GradeRange) = default;
};

}  // namespace Game::Startup
