#pragma once

#include <memory>

#include "game/platformdata/api/LumenspireStudent.h"

namespace Game::PlatformData {

// The order of students by full name: blank names (empty or white space only) first,
// the rest by ordinal comparison; a missing student is equal to anything.
class StudentFullNameComparer {
public:
    // Below zero, zero or above zero, as a three-way comparison.
    static int Compare(const LumenspireStudent* left, const LumenspireStudent* right);
    // Strict weak order for sorting: left comes before right.
    bool operator()(const std::shared_ptr<const LumenspireStudent>& left,
                    const std::shared_ptr<const LumenspireStudent>& right) const {
        return Compare(left.get(), right.get()) < 0;
    }
};

}  // namespace Game::PlatformData
