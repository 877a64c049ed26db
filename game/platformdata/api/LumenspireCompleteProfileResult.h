/*
 * Ties each outcome of a profile completion to its wire text.
 */
#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::PlatformData {

// The platform's answer to a profile completion.
enum class LumenspireCompleteProfileResult { Success = 0, ProfileAlreadyComplete = 1, Inappropriate = 2 };

// A new outcome needs an entry here besides its enumerator, or it has no wire text.
KORVO_JSON_ENUM(LumenspireCompleteProfileResult,
                {LumenspireCompleteProfileResult::Success, "success"},
                {LumenspireCompleteProfileResult::ProfileAlreadyComplete, "profile_already_complete"},
                {LumenspireCompleteProfileResult::Inappropriate, "inappropriate"})

}  // namespace Game::PlatformData
