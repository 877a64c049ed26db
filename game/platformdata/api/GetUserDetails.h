#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the user-details query.
class GetUserDetailsQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<std::string> UserId;
};

KORVO_RECORD_JSON(GetUserDetailsQueryParameters,
    Platform::Json::Member("userId", &GetUserDetailsQueryParameters::UserId))

}  // namespace Game::PlatformData
