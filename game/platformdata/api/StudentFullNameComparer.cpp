#include "game/platformdata/api/StudentFullNameComparer.h"

#include <string>

#include "Platform/Json/Scalars.h"

namespace Game::PlatformData {

int StudentFullNameComparer::Compare(const LumenspireStudent* left, const LumenspireStudent* right) {
    if (!left || !right) return 0;
    const std::string leftName = left->GetFullName();
    const std::string rightName = right->GetFullName();
    const bool leftBlank = Platform::Json::IsBlank(leftName);
    const bool rightBlank = Platform::Json::IsBlank(rightName);
    if (leftBlank && rightBlank) return 0;
    if (leftBlank) return -1;
    if (rightBlank) return 1;
    const int order = leftName.compare(rightName);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace Game::PlatformData
