#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// A new profile picture address for a user.
class UpdateUserProfileImageInput {
public:
    std::optional<std::string> UserId;
    std::optional<std::string> ProfileImageURL;
};

KORVO_RECORD_JSON(UpdateUserProfileImageInput,
    Platform::Json::Member("userId", &UpdateUserProfileImageInput::UserId),
    Platform::Json::Member("profileImageURL", &UpdateUserProfileImageInput::ProfileImageURL))

}  // namespace Game::PlatformData
