/*
 * Pairs the user-details query's single variable, the user id, with the record that receives the
 * user. The id is sent directly as "userId", without an "input" wrapper.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/User.h"

namespace Game::PlatformData {

// Variables of the user-details query.
class GetUserDetailsQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<std::string> UserId;
};

KORVO_RECORD_JSON(GetUserDetailsQueryParameters,
                  Platform::Json::Member("userId", &GetUserDetailsQueryParameters::UserId))

// Response data of the user-details query.
class GetUserDetailsQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Null until a user has been read. The qualified type is needed because the member is also
    // called User.
    std::shared_ptr<Game::PlatformData::User> User;
};

KORVO_RECORD_JSON(GetUserDetailsQueryData, Platform::Json::Member("getUserDetails", &GetUserDetailsQueryData::User))

}  // namespace Game::PlatformData
