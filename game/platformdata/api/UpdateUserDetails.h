#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// A change of the user's preferred name and/or user name; the unchanged one is left out.
class UpdateUserDetailsInput {
public:
    std::optional<std::string> UserId;
    std::optional<std::string> PreferredName;
    std::optional<std::string> Username;
};

KORVO_RECORD_JSON_OMIT_EMPTY(UpdateUserDetailsInput, ({"preferredName", "username"}),
    Platform::Json::Member("userId", &UpdateUserDetailsInput::UserId),
    Platform::Json::Member("preferredName", &UpdateUserDetailsInput::PreferredName, {.NullValues = Platform::Json::Nulls::Omit}),
    Platform::Json::Member("username", &UpdateUserDetailsInput::Username, {.NullValues = Platform::Json::Nulls::Omit}))

}  // namespace Game::PlatformData
