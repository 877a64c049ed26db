/*
 * The JSON body of a GetUser call, which carries the access token alone.
 */
#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Game::Auth {

struct GetUserRequest {
    std::string AccessToken;
};

KORVO_JSON_MEMBERS(GetUserRequest, Platform::Json::Member("AccessToken", &GetUserRequest::AccessToken))

}  // namespace Game::Auth
