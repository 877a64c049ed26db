#pragma once

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The platform's answer to a user-name check: the name can be taken, and is not refused as
// inappropriate.
class UsernameAvailability {
public:
    bool IsAvailable = false;
    bool IsAppropriate = false;
};

KORVO_RECORD_JSON(UsernameAvailability,
    Platform::Json::Member("isAvailable", &UsernameAvailability::IsAvailable),
    Platform::Json::Member("isAppropriate", &UsernameAvailability::IsAppropriate))

}  // namespace Game::PlatformData
