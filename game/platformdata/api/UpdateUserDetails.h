#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/User.h"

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
                             Platform::Json::Member("preferredName", &UpdateUserDetailsInput::PreferredName,
                                                    {.NullValues = Platform::Json::Nulls::Omit}),
                             Platform::Json::Member("username", &UpdateUserDetailsInput::Username,
                                                    {.NullValues = Platform::Json::Nulls::Omit}))

// Variables of the user-details change.
class UpdateUserDetailsQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::UpdateUserDetailsInput> Input;
};

KORVO_RECORD_JSON(UpdateUserDetailsQueryParameters,
                  Platform::Json::Member("input", &UpdateUserDetailsQueryParameters::Input))

// Response data of the user-details change.
class UpdateUserDetailsQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::shared_ptr<Game::PlatformData::User> User;
};

KORVO_RECORD_JSON(UpdateUserDetailsQueryData,
                  Platform::Json::Member("updateUserDetails", &UpdateUserDetailsQueryData::User))

}  // namespace Game::PlatformData
