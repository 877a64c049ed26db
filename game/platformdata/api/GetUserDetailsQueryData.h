/*
 * Receives the user-details query's answer by mapping the "getUserDetails" field to a shared user
 * object.
 */
#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/User.h"

namespace Game::PlatformData {

// Response data of the user-details query.
class GetUserDetailsQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Null until a user has been read; copies of this record share the object.
    std::shared_ptr<Game::PlatformData::User> User;
};

KORVO_RECORD_JSON(GetUserDetailsQueryData,
    Platform::Json::Member("getUserDetails", &GetUserDetailsQueryData::User))

}  // namespace Game::PlatformData
